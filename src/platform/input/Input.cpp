/*
 * Forwards each query to whichever input state is current at the moment of the call, and answers
 * with a neutral value when there is none. The state is looked up anew every time and not kept, so
 * the answers follow along when a nested state is created or destroyed.
 */
#include "platform/input/Input.h"

#include "platform/core/Log.h"
#include "platform/input/InputState.h"

namespace platform {
namespace {

InputState* State() { return InputState::CurrentOrNull(); }

} // namespace

bool Input::GetKey(KeyCode key) { return State() && State()->Key(key); }
bool Input::GetKeyDown(KeyCode key) { return State() && State()->KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State() && State()->KeyUp(key); }
bool Input::GetMouseButton(int button) { return State() && State()->MouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State() && State()->MouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State() && State()->MouseButtonUp(button); }
Vector3 Input::MousePosition() { return State() ? ToVector3(State()->PointerPosition()) : Vector3{}; }
float Input::GetAxis(std::string_view name) { return State() ? State()->Axis(name) : 0.0f; }
int Input::TouchCount() { return State() ? static_cast<int>(State()->Touches().size()) : 0; }
std::string Input::InputString() { return State() ? State()->Text() : std::string(); }

// Without a state TouchCount() is 0, so the range test fails for every index and State() is not
// dereferenced. With 2 touches, 0 and 1 pass while -1 and 2 warn.
Touch Input::GetTouch(int index) {
    if (index >= 0 && index < TouchCount()) return State()->Touches()[index];
    Log::Warning("Input.GetTouch(" + std::to_string(index) + "): there are " + std::to_string(TouchCount()) +
                 " touches this frame; read TouchCount() first. Returning an empty touch");
    return {};
}

void Input::SetCursorVisible(bool visible) {
    if (State()) State()->SetCursorVisible(visible);
}

// No state reads as visible, which is also a new state's starting value.
bool Input::CursorVisible() { return !State() || State()->CursorVisible(); }

void Input::SetCursorLocked(bool locked) {
    if (State()) State()->SetCursorLocked(locked);
}

bool Input::CursorLocked() { return State() && State()->CursorLocked(); }

} // namespace platform
