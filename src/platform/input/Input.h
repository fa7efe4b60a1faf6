#pragma once
// The input facade for game code. It reads the current InputState (the Engine's); with no state
// alive every query reads as nothing pressed, so behaviours tested on a bare Runtime still run.
//
//   if (Input::GetMouseButtonDown(0)) Launch();          // a click or the first finger down
//   Vector3 at = Input::MousePosition();                 // pixels, bottom-left origin
//   for (int i = 0; i < Input::TouchCount(); ++i) Use(Input::GetTouch(i));
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector3.h"

#include <string>
#include <string_view>

namespace platform {

struct Input {
    static bool GetKey(KeyCode key);                  // held this frame
    static bool GetKeyDown(KeyCode key);              // went down this frame
    static bool GetKeyUp(KeyCode key);                // went up this frame
    static bool GetMouseButton(int button);           // 0 left (or the first finger), 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();                   // pixels, bottom-left origin, z 0
    static float GetAxis(std::string_view name);      // "Mouse X", "Mouse Y", "Mouse ScrollWheel"
    static int TouchCount();
    static Touch GetTouch(int index);                 // 0 <= index < TouchCount(); else a warning and an empty touch
    static std::string InputString();                 // UTF-8 typed this frame
    static void SetCursorVisible(bool visible);       // applied by the window after the frame
    static bool CursorVisible();
    static void SetCursorLocked(bool locked);         // pointer held in place, motion still reported
    static bool CursorLocked();
};

} // namespace platform
