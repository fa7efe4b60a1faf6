#pragma once

#include "platform/math/Vector2.h"

namespace platform {

// Axis-aligned rectangle from its minimum corner (x, y) and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 position() const { return {x, y}; }

    // Minimum edges inside, maximum edges outside, so tiled rects never share a point.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    // True when the interiors intersect; rects that only touch do not overlap.
    constexpr bool Overlaps(Rect o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform
