/*
 * Builds the input picture of one frame by applying events in order to what the last frame left.
 * Held keys and buttons and the pointer position persist, while edges, deltas and text last one
 * frame, so BeginFrame() must run before the frame's first Apply() or old presses would be
 * reported again. The primary finger also feeds the pointer and button 0, so mouse and touch share
 * the same press and release logic.
 */
#include "platform/input/InputState.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace platform {
namespace {

InputState* current = nullptr;

// The bitsets are indexed without a range check, so code 0 and codes beyond the count become -1,
// which the callers turn away.
int KeyIndex(KeyCode key) {
    const int index = static_cast<int>(key);
    return index > 0 && index < KEY_CODE_COUNT ? index : -1;
}

bool ValidButton(int button) { return button >= 0 && button < InputState::MOUSE_BUTTONS; }

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

} // namespace

InputState::InputState() : previous(current) { current = this; }

// Puts back this state's own predecessor whatever is current by then, so nested states must be
// destroyed in reverse order of creation.
InputState::~InputState() { current = previous; }

InputState* InputState::CurrentOrNull() { return current; }

void InputState::BeginFrame() {
    keysDown.reset();
    keysUp.reset();
    buttonsDown.reset();
    buttonsUp.reset();
    pointerDelta = wheel = {};
    text.clear();
    std::erase_if(touches, HasEnded);
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    // Must come last: before the loop the phase would be overwritten with Stationary, and before
    // the erase the touch would vanish without its end being seen.
    EndTouchesDeferredFromLastFrame();
}

// A finger down at (10, 10) and up at (14, 10) in frame 5 reads Began at (10, 10) in that frame,
// Ended at (14, 10) with a delta of (4, 0) in frame 6, and is gone in frame 7.
void InputState::EndTouchesDeferredFromLastFrame() {
    for (const Touch& end : deferredEnds) {
        if (Touch* touch = FindTouch(end.fingerId)) {
            touch->deltaPosition = end.position - touch->position;
            touch->position = end.position;
            touch->phase = end.phase;
        }
    }
    deferredEnds.clear();
}

void InputState::Apply(const InputEvent& e) {
    switch (e.type) {
    case InputEventType::KeyDown: ApplyKey(e.key, true); break;
    case InputEventType::KeyUp: ApplyKey(e.key, false); break;
    case InputEventType::MouseDown: PressButton(e.button, e.position); break;
    case InputEventType::MouseUp: ReleaseButton(e.button, e.position); break;
    case InputEventType::PointerMove: MovePointer(e.position, e.hasDelta ? e.delta : e.position - pointer); break;
    case InputEventType::Wheel: wheel += e.delta; break;
    case InputEventType::TouchDown: FingerDown(e.fingerId, e.position); break;
    case InputEventType::TouchMove: FingerMove(e.fingerId, e.position); break;
    case InputEventType::TouchUp: FingerEnd(e.fingerId, e.position, TouchPhase::Ended); break;
    case InputEventType::TouchCancel: FingerEnd(e.fingerId, e.position, TouchPhase::Canceled); break;
    case InputEventType::Text: text += e.text; break;
    }
}

// A key pressed and let go within one frame sets both edges while held ends false, so a quick tap
// is not lost.
void InputState::ApplyKey(KeyCode key, bool down) {
    const int i = KeyIndex(key);
    if (i < 0 || keysHeld[i] == down) return;  // key repeat and unknown keys change nothing
    keysHeld[i] = down;
    (down ? keysDown : keysUp)[i] = true;
}

void InputState::PressButton(int button, Vector2 position) {
    if (!ValidButton(button)) return;
    // The jump to the new position is not added to pointerDelta, so touching elsewhere does not
    // swing the mouse axes.
    pointer = position;
    if (buttonsHeld[button]) return;
    buttonsHeld[button] = buttonsDown[button] = true;
}

void InputState::ReleaseButton(int button, Vector2 position) {
    if (!ValidButton(button)) return;
    pointer = position;
    if (!buttonsHeld[button]) return;
    buttonsHeld[button] = false;
    buttonsUp[button] = true;
}

void InputState::MovePointer(Vector2 position, Vector2 delta) {
    pointer = position;
    pointerDelta += delta;
}

Touch* InputState::FindTouch(int fingerId) {
    auto it = std::find_if(touches.begin(), touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

void InputState::FingerDown(int fingerId, Vector2 position) {
    // Without this, a finger that goes down, up and down again in one frame would have its new
    // touch ended by the first lift at the next BeginFrame().
    std::erase_if(deferredEnds, [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    Touch* touch = FindTouch(fingerId);
    if (!touch) touch = &touches.emplace_back();
    *touch = {fingerId, position, {}, TouchPhase::Began};
    // Only a finger landing while there is no primary takes the role; one already resting on the
    // screen does not inherit it when the primary lifts.
    if (primaryFinger >= 0) return;
    primaryFinger = fingerId;
    PressButton(0, position);
}

void InputState::FingerMove(int fingerId, Vector2 position) {
    Touch* touch = FindTouch(fingerId);
    if (!touch || HasEnded(*touch)) return;
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // Began outlasts moves in the same frame, so readers do not miss the start; the movement still
    // shows in deltaPosition.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    if (fingerId == primaryFinger) MovePointer(position, position - pointer);
}

void InputState::FingerEnd(int fingerId, Vector2 position, TouchPhase phase) {
    Touch* touch = FindTouch(fingerId);
    if (!touch || HasEnded(*touch)) return;
    // Ending the touch now would hide its Began phase, so only the touch waits; button 0 is
    // released at once below and can show both edges in this frame.
    if (touch->phase == TouchPhase::Began) {
        deferredEnds.push_back({fingerId, position, {}, phase});
    } else {
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        touch->phase = phase;
    }
    if (fingerId != primaryFinger) return;
    primaryFinger = -1;
    ReleaseButton(0, position);
}

bool InputState::Key(KeyCode key) const { return KeyIndex(key) >= 0 && keysHeld[KeyIndex(key)]; }
bool InputState::KeyDown(KeyCode key) const { return KeyIndex(key) >= 0 && keysDown[KeyIndex(key)]; }
bool InputState::KeyUp(KeyCode key) const { return KeyIndex(key) >= 0 && keysUp[KeyIndex(key)]; }
bool InputState::MouseButton(int button) const { return ValidButton(button) && buttonsHeld[button]; }
bool InputState::MouseButtonDown(int button) const { return ValidButton(button) && buttonsDown[button]; }
bool InputState::MouseButtonUp(int button) const { return ValidButton(button) && buttonsUp[button]; }

// Moves of 10 and 20 pixels to the right within one frame add up to 30 and read as 3 on "Mouse X".
float InputState::Axis(std::string_view name) const {
    if (name == "Mouse X") return pointerDelta.x * AXIS_SCALE;
    if (name == "Mouse Y") return pointerDelta.y * AXIS_SCALE;
    if (name == "Mouse ScrollWheel") return wheel.y * AXIS_SCALE;
    if (unknownAxes.find(name) == unknownAxes.end()) {
        unknownAxes.emplace(name);
        Log::Warning("Input.GetAxis: no axis named \"" + std::string(name) +
                     "\" (there are \"Mouse X\", \"Mouse Y\" and \"Mouse ScrollWheel\"); it reads 0");
    }
    return 0;
}

} // namespace platform
