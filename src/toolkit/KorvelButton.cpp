/*
 * Turns a polled condition into change events: the answer is compared with the last one published.
 * A click asks the condition afresh instead of relying on isActive, which may be a frame old.
 */
#include "toolkit/KorvelButton.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

LIFESPAN_REGISTER_COMPONENT(KorvelButton)

const KorvelButton::Condition& KorvelButton::AlwaysPressable() {
    static const Condition always = [] { return true; };  // made once, shared by every button
    return always;
}

void KorvelButton::Initialize(Action onPress, Condition initCalculateIfCanBePressed) {
    // Calling an empty std::function throws, so an empty condition must never replace the current
    // one.
    if (initCalculateIfCanBePressed) calculateIfCanBePressed = std::move(initCalculateIfCanBePressed);
    OnPress += std::move(onPress);
    UpdateState();
}

void KorvelButton::Start() {
    button = GetComponent<platform::Button>();
    if (!button) {
        platform::Log::Warning("KorvelButton on \"" + GetSceneObject().name + "\" has no Button on the same object; it cannot be clicked");
        return;
    }
    button->onClick.Add(*this, [this] { OnButtonPressed(); });
}

void KorvelButton::Update() { UpdateState(); }

void KorvelButton::UpdateState() {
    const bool canBePressed = calculateIfCanBePressed();
    if (canBePressed == isActive) return;
    // Stored before the event, so a listener that reads IsActive sees the new answer.
    isActive = canBePressed;
    OnIsActiveChange.Invoke(canBePressed);
}

void KorvelButton::OnButtonPressed() {
    if (!calculateIfCanBePressed()) {
        OnRefusedPress.Invoke();
        return;
    }
    OnPress.Invoke();
    UpdateState();
}
