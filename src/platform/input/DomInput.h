#pragma once
// The browser's names for keys and mouse buttons, as ours: the web input source maps a DOM
// KeyboardEvent.code ("KeyA", "Digit5", "ArrowUp", "ShiftLeft", "F1", ...) and a MouseEvent.button
// (0 main, 1 middle, 2 secondary). Plain functions, so they are tested without a browser.
#include "platform/input/KeyCode.h"

#include <string_view>

namespace platform {

KeyCode KeyFromDomCode(std::string_view code);  // KeyCode::None for keys the game does not read
int ButtonFromDom(int domButton);               // 0 left, 1 right, 2 middle; -1 for others
float WheelNotchesFromDom(double delta, int deltaMode);  // DOM wheel delta to notches, y > 0 away from the player

} // namespace platform
