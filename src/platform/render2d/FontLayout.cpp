/*
 * Splits text into lines, walks each line's characters with a pen, and turns the result into a
 * size or into placed quads. Measuring and drawing go through the same walk, so a line's measured
 * width matches the pen positions its glyphs are drawn at. Placing walks a line twice when quads
 * are wanted: once for the width that alignment needs, then again to append them. Pen positions
 * and glyph quads stay in em until they are multiplied by the text size.
 */
#include "platform/render2d/FontLayout.h"

#include "platform/math/Mathf.h"
#include "platform/render2d/FontUtf8.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

int LineCount(std::string_view text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

template <class Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    // A trailing newline yields one more, empty line: "a\n" visits "a" and then "", which agrees
    // with LineCount giving 2. Empty text still visits one empty line.
    size_t start = 0;
    for (int line = 0;; ++line) {
        const size_t end = text.find('\n', start);
        visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), line);
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

// Calls visit(glyph, pen) for each character with the pen position before it, in em; returns the
// line's advance in em.
template <class Visit>
float WalkLine(const Font& font, std::string_view line, Visit&& visit) {
    float pen = 0;
    const FontGlyph* previous = nullptr;
    for (size_t at = 0; at < line.size();) {
        const FontGlyph& glyph = font.Glyph(NextCodepoint(line, at));
        // Kerning goes in before the visit, so the pen passed on is where the glyph is drawn. With
        // advances 0.6 and 0.5 and kerning -0.05, the second glyph is visited at 0.55 and the line
        // returns 1.05.
        if (previous) pen += font.Kerning(*previous, glyph);
        visit(glyph, pen);
        pen += glyph.advance;
        previous = &glyph;
    }
    return pen;
}

float LineAdvance(const Font& font, std::string_view line) {
    return WalkLine(font, line, [](const FontGlyph&, float) {});
}

// The y of the block's upper edge, with y up. For a box from 0 to 100 and a block 40 high, Top
// gives 100, Bottom 40 and the centred default 70.
float BlockTop(Rect box, float blockHeight, TextStyle::VerticalAlign vertical) {
    switch (vertical) {
    case TextStyle::VerticalAlign::Top: return box.yMax();
    case TextStyle::VerticalAlign::Bottom: return box.yMin() + blockHeight;
    default: return box.center().y + blockHeight * 0.5f;
    }
}

float LineLeft(Rect box, float width, TextStyle::HorizontalAlign align) {
    switch (align) {
    case TextStyle::HorizontalAlign::Right: return box.xMax() - width;
    case TextStyle::HorizontalAlign::Center: return box.center().x - width * 0.5f;
    default: return box.xMin();
    }
}

void AppendQuads(const Font& font, std::string_view line, Vector2 origin, float sizePx, std::vector<FontQuad>& quads) {
    WalkLine(font, line, [&](const FontGlyph& glyph, float pen) {
        // A glyph without ink gets no quad, but WalkLine still moves the pen by its advance.
        if (glyph.quad.width <= 0) return;
        const Rect& q = glyph.quad;
        quads.push_back({{origin.x + (pen + q.x) * sizePx, origin.y + q.y * sizePx, q.width * sizePx, q.height * sizePx}, glyph.uv});
    });
}

} // namespace

Vector2 FontLayout::Measure(const Font& font, std::string_view utf8, float sizePx) {
    float widest = 0;
    ForEachLine(utf8, [&](std::string_view line, int) { widest = std::max(widest, LineAdvance(font, line)); });
    return {widest * sizePx, LineCount(utf8) * font.LineHeight() * sizePx};
}

Rect FontLayout::Place(Font& font, std::string_view utf8, Rect box, float sizePx, const TextStyle& style,
                       std::vector<FontQuad>* quads) {
    // The atlas is asked for only when quads are wanted; without one the rect is still worked out.
    if (quads && !font.Atlas()) quads = nullptr;
    const float lineHeight = font.LineHeight() * sizePx;
    const float top = BlockTop(box, LineCount(utf8) * lineHeight, style.vertical);
    // These extremes are always replaced, since even empty text has one line to visit.
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    ForEachLine(utf8, [&](std::string_view line, int index) {
        const float width = LineAdvance(font, line) * sizePx;
        // Each baseline is rounded from the exact top, not from the line before, so rounding
        // errors do not add up down the block.
        const Vector2 origin{Mathf::Round(LineLeft(box, width, style.align)),
                             Mathf::Round(top - font.Ascent() * sizePx - index * lineHeight)};
        if (quads) AppendQuads(font, line, origin, sizePx, *quads);
        left = std::min(left, origin.x);
        right = std::max(right, origin.x + width);
    });
    return Rect::MinMaxRect(left, top - LineCount(utf8) * lineHeight, right, top);
}

} // namespace platform
