#pragma once
// One thing that happened on an input device, as a source (the SDL window, a scripted test)
// reports it. Sources push events into an InputQueue; at step 1 of the frame the InputState
// applies them in order. Build events with the named constructors:
//
//   queue.Push(InputEvent::MouseDown(0, {120, 300}));
//   queue.Push(InputEvent::KeyDown(KeyCode::Space));
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

#include <string>

namespace platform {

enum class InputEventType { KeyDown, KeyUp, MouseDown, MouseUp, PointerMove, Wheel, TouchDown, TouchMove, TouchUp, TouchCancel, Text };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    KeyCode key = KeyCode::None;
    int button = 0;            // mouse: 0 left (the primary press), 1 right, 2 middle
    int fingerId = 0;          // touch events
    Vector2 position;          // pixels, bottom-left origin
    Vector2 delta;             // Wheel: notches (y > 0 away from the player); PointerMove: motion when hasDelta
    bool hasDelta = false;     // PointerMove: false lets the state take position minus the last position
    std::string text;          // Text: UTF-8 typed this frame

    static InputEvent KeyDown(KeyCode key);
    static InputEvent KeyUp(KeyCode key);
    static InputEvent MouseDown(int button, Vector2 position);
    static InputEvent MouseUp(int button, Vector2 position);
    static InputEvent PointerMove(Vector2 position);
    static InputEvent PointerMove(Vector2 position, Vector2 delta);  // relative motion, e.g. with a locked cursor
    static InputEvent Wheel(Vector2 notches);
    static InputEvent TouchDown(int fingerId, Vector2 position);
    static InputEvent TouchMove(int fingerId, Vector2 position);
    static InputEvent TouchUp(int fingerId, Vector2 position);
    static InputEvent TouchCancel(int fingerId, Vector2 position);
    static InputEvent Text(std::string utf8);
};

} // namespace platform
