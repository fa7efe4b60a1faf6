#pragma once
// Setting text in lines: measuring it and placing each glyph in a box, in screen pixels (y up).
// Lines break at '\n' only; each line starts on a whole pixel so that small text stays sharp.
// The box a text takes is its pen advance (kerning included) by its line count × line height,
// so text of the same size lines up the same whatever its letters.
#include "platform/math/Rect.h"
#include "platform/render2d/Draw2DTextStyle.h"
#include "platform/render2d/Font.h"

#include <string_view>
#include <vector>

namespace platform {

struct FontQuad {
    Rect rect;  // screen pixels
    Rect uv;    // in the font's atlas
};

class FontLayout {
public:
    // Widest line by the height of all lines, in pixels; empty text is one line high and 0 wide.
    static Vector2 Measure(const Font& font, std::string_view utf8, float sizePx);
    // Places the text in `box` as `style` aligns it (weight and effects are not read here) and
    // returns the rect its lines take. Appends one quad per glyph with ink to `quads` when given;
    // none when the font has no atlas.
    static Rect Place(Font& font, std::string_view utf8, Rect box, float sizePx, const TextStyle& style,
                      std::vector<FontQuad>* quads);
};

} // namespace platform
