#pragma once
// Where a UI element's canvas units land on the screen: a scale per axis and an offset, built down
// the tree from the canvas's scale factor and each element's local scale about its pivot. UI
// layout works in canvas units; only drawing and hit tests need screen pixels.
//
//   Rect onScreen = placement.space.Apply(placement.rect);
//
// Rotation is not part of it: the 2D layer draws axis-aligned rectangles.
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

struct UiSpace {
    Vector2 scale{1, 1};  // pixels per canvas unit, per axis
    Vector2 offset;       // pixels

    Vector2 Apply(Vector2 point) const { return {point.x * scale.x + offset.x, point.y * scale.y + offset.y}; }
    Rect Apply(Rect rect) const;  // a negative scale mirrors; the result always has min below max

    // This space after scaling by `factor` about `centre` (canvas units), as a child's local scale does.
    UiSpace ScaledAbout(Vector2 centre, Vector2 factor) const;
};

// An element's rectangle in canvas units and the space that puts it on the screen.
struct UiPlacement {
    Rect rect;
    UiSpace space;
    Rect ScreenRect() const { return space.Apply(rect); }
};

} // namespace platform
