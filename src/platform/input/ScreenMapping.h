#pragma once
// Converts window coordinates (origin at the top-left, in window units, which are points on a
// high-density screen) into the screen pixels the game uses (origin at the bottom-left corner of
// the game area, y up; a point in a band beside the game area lies outside it).
// The SDL input source fills one from the window each frame; it is plain arithmetic so that it
// is tested without a window.
#include "platform/math/Vector2.h"

namespace platform {

struct ScreenMapping {
    int windowWidth = 1, windowHeight = 1;  // window units
    int pixelWidth = 1, pixelHeight = 1;    // drawable pixels
    int originX = 0, originY = 0;           // the game area's bottom-left corner, drawable pixels

    Vector2 FromWindow(float x, float y) const;          // a pointer position; the top-left pixel is (0, pixelHeight - 1)
    Vector2 MotionFromWindow(float dx, float dy) const;  // relative motion: scaled, y flipped
    Vector2 FromNormalised(float nx, float ny) const;    // a touch in [0, 1] of the window, top-left origin

    bool operator==(const ScreenMapping&) const = default;
};

} // namespace platform
