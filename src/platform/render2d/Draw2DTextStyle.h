#pragma once
// How Draw2D::DrawText sets a string in its box: weight, alignment on both axes, and an optional
// outline and drop shadow (both drawn from the glyphs' distance field, so they cost no extra
// texture). Lengths are screen pixels.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

struct TextStyle {
    enum class HorizontalAlign { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    bool bold = false;
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Middle;
    float outlineWidth = 0;             // pixels grown outside the glyph edge; 0 for none
    Color outlineColor = Color::Black();
    Vector2 shadowOffset{};             // pixels, y up; (0, 0) for no shadow
    Color shadowColor = {0, 0, 0, 0.5f};
};

} // namespace platform
