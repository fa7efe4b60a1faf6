#pragma once
// One finger on the screen as game code sees it in a frame. Positions are screen pixels with the
// origin at the bottom-left (x right, y up). A finger's phases run Began, then Moved or
// Stationary each frame, then Ended (or Canceled) in exactly one frame, after which it is gone.
#include "platform/math/Vector2.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;          // stable while the finger stays down
    Vector2 position;           // pixels, bottom-left origin
    Vector2 deltaPosition;      // pixels moved since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
};

} // namespace platform
