#pragma once
// One recorded 2D draw, as Draw2D stores it in a Draw2DList: what to draw, where (screen pixels,
// origin bottom-left, y up), its colour with the group alpha already applied, and the clip in
// force when it was recorded.
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render2d/Draw2DTextStyle.h"
#include "platform/render2d/Texture.h"

#include <cstdint>

namespace platform {

enum class Draw2DKind { Rect, RoundedRect, Image, Text };

struct Draw2DCommand {
    Draw2DKind kind = Draw2DKind::Rect;
    Rect rect{};                    // pixels: the filled area, the image, or the text's box
    Color color{};                  // fill, tint or text colour; alpha includes the group alpha
    bool clipped = false;           // false: the whole screen
    Rect clip{};                    // pixels, valid when clipped
    float turn = 0;                 // degrees counter-clockwise about the centre of rect
    float radius = 0;               // RoundedRect: corner radius in pixels, at most half the short side
    Ref<const Texture> texture{};   // Image; reads as empty if the texture is destroyed
    Rect uv{0, 0, 1, 1};            // Image: texture area shown, outside 0..1 repeats or clamps
    uint32_t textStart = 0;         // Text: bytes in the list's text store
    uint32_t textLength = 0;
    float sizePx = 0;               // Text: pixels per em
    TextStyle style{};              // Text: outline and shadow colours include the group alpha
};

} // namespace platform
