#pragma once
// What the input devices hold in the current frame: keys, mouse buttons, the pointer, the wheel,
// fingers on the screen, typed text, and the cursor state the window applies. Game code reads it
// through the platform::Input facade; the Engine owns one and feeds it at step 1 of every frame:
//
//   state.BeginFrame();            // clears last frame's edges and deltas, drops ended touches
//   queue.DrainInto(state);        // applies this frame's events in the order they happened
//
// Positions are screen pixels with the origin at the bottom-left (x right, y up). The first finger
// down also drives the primary press (mouse button 0) and the pointer, as phones do, so code that
// reads "primary press began" works with a mouse and on a touch screen alike.
// States nest like Prefs and Resources: the newest live one is current.
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

#include <bitset>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class InputState {
public:
    static constexpr int MOUSE_BUTTONS = 3;     // 0 left, 1 right, 2 middle
    static constexpr float AXIS_SCALE = 0.1f;   // axis units per pixel of pointer motion and per wheel notch

    InputState();   // becomes the current state
    ~InputState();  // the previous state becomes current again
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    static InputState* CurrentOrNull();

    void BeginFrame();                    // step 1, before this frame's events
    void Apply(const InputEvent& event);  // step 1, after BeginFrame

    bool Key(KeyCode key) const;               // held
    bool KeyDown(KeyCode key) const;           // went down this frame
    bool KeyUp(KeyCode key) const;             // went up this frame
    bool MouseButton(int button) const;        // held; false for buttons outside 0..2
    bool MouseButtonDown(int button) const;    // pressed this frame
    bool MouseButtonUp(int button) const;      // released this frame
    Vector2 PointerPosition() const { return pointer; }  // pixels, bottom-left origin
    Vector2 PointerDelta() const { return pointerDelta; }  // pixels moved this frame
    Vector2 WheelDelta() const { return wheel; }           // notches this frame
    // "Mouse X", "Mouse Y": pointer motion this frame × 0.1; "Mouse ScrollWheel": wheel notches × 0.1.
    // Any other name reads 0, with one warning per name.
    float Axis(std::string_view name) const;
    const std::vector<Touch>& Touches() const { return touches; }  // in the order the fingers went down
    const std::string& Text() const { return text; }               // UTF-8 typed this frame

    // Cursor state the window backend applies after each frame.
    void SetCursorVisible(bool visible) { cursorVisible = visible; }
    bool CursorVisible() const { return cursorVisible; }
    void SetCursorLocked(bool locked) { cursorLocked = locked; }  // relative motion, pointer held in place
    bool CursorLocked() const { return cursorLocked; }

private:
    void ApplyKey(KeyCode key, bool down);
    void PressButton(int button, Vector2 position);
    void ReleaseButton(int button, Vector2 position);
    void MovePointer(Vector2 position, Vector2 delta);
    void FingerDown(int fingerId, Vector2 position);
    void FingerMove(int fingerId, Vector2 position);
    void FingerEnd(int fingerId, Vector2 position, TouchPhase phase);
    void EndTouchesDeferredFromLastFrame();
    Touch* FindTouch(int fingerId);

    std::bitset<KEY_CODE_COUNT> keysHeld, keysDown, keysUp;
    std::bitset<MOUSE_BUTTONS> buttonsHeld, buttonsDown, buttonsUp;
    Vector2 pointer, pointerDelta, wheel;
    std::vector<Touch> touches;
    // A finger that goes down and up within one frame is reported Began, then Ended the next frame.
    std::vector<Touch> deferredEnds;
    int primaryFinger = -1;  // the finger driving the primary press; -1 when none
    std::string text;
    bool cursorVisible = true, cursorLocked = false;
    mutable std::set<std::string, std::less<>> unknownAxes;  // warned once each
    InputState* previous = nullptr;
};

} // namespace platform
