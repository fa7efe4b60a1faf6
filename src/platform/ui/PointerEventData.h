#pragma once
// What a UI control learns about the pointer that clicked it.
#include "platform/math/Vector2.h"

namespace platform {

struct PointerEventData {
    int pointerId = -1;     // -1 the mouse (or the first finger, which drives it)
    Vector2 position;       // screen pixels, bottom-left origin, where it was released
    Vector2 pressPosition;  // where it went down
};

} // namespace platform
