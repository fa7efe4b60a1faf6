/*
 * Turns mouse button changes into a selection and clicks, and tells what UI lies under a point. A
 * press stores its control and position in one shared state, and the release compares that control
 * with the one it finds. The raycasts share one hit list, so hits must be read before the next
 * raycast refills it.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRaycaster.h"

namespace platform {
namespace {

struct PointerState {
    Ref<Selectable> pressed;
    Vector2 pressPosition;
    Ref<SceneObject> selected;
};

PointerState& State() {
    static PointerState state;
    return state;
}

std::vector<UiRaycaster::Hit>& Hits() {
    static std::vector<UiRaycaster::Hit> hits;  // reused from press to press
    return hits;
}

Vector2 MousePoint() {
    const Vector3 p = Input::MousePosition();
    return {p.x, p.y};
}

// The nearest active, enabled Selectable on the object or above it.
Selectable* ControlAt(SceneObject* object) {
    for (SceneObject* at = object; at; at = at->Parent()) {
        // A disabled control does not end the walk, so a press on it can reach an enabled one
        // higher up.
        if (auto* control = at->GetComponent<Selectable>(); control && control->IsActiveAndEnabled()) return control;
    }
    return nullptr;
}

Selectable* TopmostControl(Vector2 screenPoint) {
    UiRaycaster::RaycastAll(screenPoint, Hits());
    // Only the first hit counts. When no control is on or above it the result is null, even if a
    // button lies underneath.
    return Hits().empty() ? nullptr : ControlAt(Hits().front().object);
}

} // namespace

bool EventSystem::IsPointerOverGameObject() { return OverInteractable(MousePoint()); }

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    if (pointerId < 0) return IsPointerOverGameObject();
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.fingerId == pointerId) return OverInteractable(touch.position);
    }
    return false;
}

bool EventSystem::OverInteractable(Vector2 screenPoint) {
    UiRaycaster::RaycastAll(screenPoint, Hits());
    for (const UiRaycaster::Hit& hit : Hits()) {
        if (hit.interactable) return true;
    }
    return false;
}

SceneObject* EventSystem::CurrentSelectedGameObject() { return State().selected.Get(); }

void EventSystem::SetSelectedGameObject(SceneObject* object) { State().selected = object; }

std::vector<SceneObject*> EventSystem::RaycastAll(Vector2 screenPoint) {
    UiRaycaster::RaycastAll(screenPoint, Hits());
    std::vector<SceneObject*> objects;
    for (const UiRaycaster::Hit& hit : Hits()) objects.push_back(hit.object);
    return objects;
}

void EventSystem::ProcessInput() {
    // Down is handled before up, so a press and release that arrive in the same frame still make a
    // click.
    if (Input::GetMouseButtonDown(0)) Press(MousePoint());
    if (Input::GetMouseButtonUp(0)) Release(MousePoint());
}

void EventSystem::Press(Vector2 screenPoint) {
    Selectable* control = TopmostControl(screenPoint);
    PointerState& state = State();
    state.pressed = control;
    state.pressPosition = screenPoint;
    // The control is stored as pressed even when it is not interactable; only the selection
    // depends on that here, and Release makes its own test.
    state.selected = control && control->IsInteractable() ? &control->GetSceneObject() : nullptr;
}

void EventSystem::Release(Vector2 screenPoint) {
    PointerState& state = State();
    Selectable* pressed = state.pressed.Get();
    // Cleared before the tests and the handler, so one press can give one click at most.
    state.pressed.Reset();
    if (!pressed || TopmostControl(screenPoint) != pressed || !pressed->IsInteractable()) return;
    pressed->OnPointerClick({-1, screenPoint, state.pressPosition});
}

} // namespace platform
