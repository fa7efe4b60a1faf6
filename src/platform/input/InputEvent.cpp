/*
 * Builds input events so that each kind fills in just the fields it uses and leaves the rest at
 * their defaults. The public constructors share one base step that sets the type and position,
 * then add a key, button, finger, motion or text. The input state later picks its action by the
 * type and reads the matching fields.
 */
#include "platform/input/InputEvent.h"

#include <utility>

namespace platform {
namespace {

// Keys, wheel and text have no place on the screen and leave the position at its default; the
// input state does not read it for them.
InputEvent Make(InputEventType type, Vector2 position = {}) {
    InputEvent event;
    event.type = type;
    event.position = position;
    return event;
}

InputEvent OfKey(InputEventType type, KeyCode key) {
    InputEvent event = Make(type);
    event.key = key;
    return event;
}

InputEvent OfButton(InputEventType type, int button, Vector2 position) {
    InputEvent event = Make(type, position);
    event.button = button;
    return event;
}

InputEvent OfFinger(InputEventType type, int fingerId, Vector2 position) {
    InputEvent event = Make(type, position);
    event.fingerId = fingerId;
    return event;
}

} // namespace

InputEvent InputEvent::KeyDown(KeyCode key) { return OfKey(InputEventType::KeyDown, key); }
InputEvent InputEvent::KeyUp(KeyCode key) { return OfKey(InputEventType::KeyUp, key); }
InputEvent InputEvent::MouseDown(int button, Vector2 position) { return OfButton(InputEventType::MouseDown, button, position); }
InputEvent InputEvent::MouseUp(int button, Vector2 position) { return OfButton(InputEventType::MouseUp, button, position); }
InputEvent InputEvent::PointerMove(Vector2 position) { return Make(InputEventType::PointerMove, position); }

// The flag makes the state use this motion instead of subtracting positions: with the pointer held
// at one spot, subtraction would give no motion.
InputEvent InputEvent::PointerMove(Vector2 position, Vector2 delta) {
    InputEvent event = Make(InputEventType::PointerMove, position);
    event.delta = delta;
    event.hasDelta = true;
    return event;
}

InputEvent InputEvent::Wheel(Vector2 notches) {
    InputEvent event = Make(InputEventType::Wheel);
    event.delta = notches;
    return event;
}

// The same id must run from down to up, because the state finds the touch by it.
InputEvent InputEvent::TouchDown(int fingerId, Vector2 position) { return OfFinger(InputEventType::TouchDown, fingerId, position); }
InputEvent InputEvent::TouchMove(int fingerId, Vector2 position) { return OfFinger(InputEventType::TouchMove, fingerId, position); }
InputEvent InputEvent::TouchUp(int fingerId, Vector2 position) { return OfFinger(InputEventType::TouchUp, fingerId, position); }
InputEvent InputEvent::TouchCancel(int fingerId, Vector2 position) { return OfFinger(InputEventType::TouchCancel, fingerId, position); }

InputEvent InputEvent::Text(std::string utf8) {
    InputEvent event = Make(InputEventType::Text);
    event.text = std::move(utf8);
    return event;
}

} // namespace platform
