/*
 * Answers a click by running method calls named in scene data, then the onClick event. Awake drops
 * the calls that cannot run, so OnPointerClick needs no method check of its own.
 */
#include "platform/ui/Button.h"

#include "platform/core/Log.h"
#include "platform/core/MethodVisitor.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"


namespace platform {

LIFESPAN_REGISTER_COMPONENT(Button)

void ClickCall::Fields(FieldVisitor& f) {
    f("target", target);
    f("method", method);
}

void Button::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("onClick", clickCalls);
}

void Button::Awake() {
    std::erase_if(clickCalls, [this](const ClickCall& call) { return !IsCallable(call); });
}

bool Button::IsCallable(const ClickCall& call) const {
    const std::string where = "Button \"" + GetSceneObject().name + "\": the onClick call \"" + call.method + "\"";
    if (!call.target) {
        Log::Warning(where + " names no target; it is dropped");
        return false;
    }
    if (!HasMethod(*call.target, call.method)) {
        Log::Warning(where + " is not a method of " + call.target->Type().name + "; it is dropped");
        return false;
    }
    return true;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    for (const ClickCall& call : clickCalls) {
        // A target that was there in Awake can be gone by the time of the click, so the reference
        // is tested again here and an empty one is passed over without a warning.
        if (call.target) InvokeMethod(*call.target, call.method);
    }
    onClick.Invoke();
}

} // namespace platform
