/*
 * Checks where FontLayout puts text inside a box, using the shared regular font. Place returns the
 * rectangle the text covers and, when given a vector, fills in one quad for each character with
 * ink. The tests compare these with FontLayout::Measure and with the glyph metrics, which are in
 * ems and become pixels when multiplied by the size. The y axis points up, so the first line has
 * the larger y.
 */
#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "platform/render2d/FontLayout.h"
#include "platform/render2d/FontSet.h"

#include <cmath>

namespace platform {
namespace {

using H = TextStyle::HorizontalAlign;
using V = TextStyle::VerticalAlign;

Font& Regular() { return FontSet::Shared().Get(false); }

TEST(FontLayout, AlignmentPlacesTheTextBoxInItsBox) {
    const Rect box{100, 200, 400, 120};
    const float size = 40;
    const Vector2 measured = FontLayout::Measure(Regular(), "Start", size);
    struct Case {
        H align;
        V vertical;
        float left, bottom;  // where the text's own box should start
    };
    // Here the box spans x 100 to 500 and y 200 to 320, so its centre is (300, 260) and the text
    // box starts half its own size before that.
    const float midX = box.center().x - measured.x / 2, midY = box.center().y - measured.y / 2;
    const Case cases[] = {
        {H::Left, V::Top, box.xMin(), box.yMax() - measured.y},
        {H::Center, V::Middle, midX, midY},
        {H::Right, V::Bottom, box.xMax() - measured.x, box.yMin()},
        {H::Left, V::Bottom, box.xMin(), box.yMin()},
        {H::Right, V::Top, box.xMax() - measured.x, box.yMax() - measured.y},
        {H::Center, V::Top, midX, box.yMax() - measured.y},
    };
    for (const Case& c : cases) {
        // With no vector for quads, Place only works out the rectangle.
        const Rect placed = FontLayout::Place(Regular(), "Start", box, size, {.align = c.align, .vertical = c.vertical}, nullptr);
        const std::string label = std::to_string(static_cast<int>(c.align)) + "/" + std::to_string(static_cast<int>(c.vertical));
        EXPECT_NEAR(placed.x, c.left, 0.5f) << label;  // lines start on whole pixels
        EXPECT_NEAR(placed.y, c.bottom, 1e-3f) << label;
        EXPECT_NEAR(placed.width, measured.x, 1e-3f) << label;
        EXPECT_NEAR(placed.height, measured.y, 1e-3f) << label;
    }
}

TEST(FontLayout, EachLineIsAlignedOnItsOwnOneLineHeightApart) {
    std::vector<FontQuad> quads;
    const Rect box{0, 0, 300, 300};
    FontLayout::Place(Regular(), "W\nW", box, 50, {.align = H::Right, .vertical = V::Middle}, &quads);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].rect.x, quads[1].rect.x);
    // Both baselines are rounded to whole pixels, so their distance may differ from the line
    // height by a fraction of a pixel.
    EXPECT_NEAR(quads[0].rect.y - quads[1].rect.y, FontSet::Shared().LineHeight(50, false), 0.5f);
    const Rect wide = FontLayout::Place(Regular(), "W\nWWW", box, 50, {.align = H::Center}, &quads);
    EXPECT_NEAR(wide.width, FontLayout::Measure(Regular(), "WWW", 50).x, 1e-3f);
    EXPECT_NEAR(quads[2].rect.center().x, box.center().x, 1.0f);  // the lone W of the first line
}

TEST(FontLayout, GlyphQuadsFollowThePenAndStartOnWholePixels) {
    std::vector<FontQuad> quads;
    const float size = 37;
    // The box starts at fractions of a pixel on purpose: without rounding, the pen and baseline
    // checks below would fail.
    FontLayout::Place(Regular(), "Ab c", {10.3f, 20.7f, 500, 60}, size, {.vertical = V::Bottom}, &quads);
    ASSERT_EQ(quads.size(), 3u);  // the space has no ink
    const Font& font = Regular();
    const FontGlyph& a = font.Glyph(U'A');
    // The pen position is not handed out, so it is recovered from the first quad by taking off the
    // glyph's own offset from the pen.
    const float penX = quads[0].rect.x - a.quad.x * size;
    const float baseline = quads[0].rect.y - a.quad.y * size;
    EXPECT_NEAR(penX, std::round(penX), 1e-3f);
    EXPECT_NEAR(baseline, std::round(baseline), 1e-3f);
    // Walks the pen from A to c: an advance per character plus the kerning with the next one. The
    // space draws no quad but still moves the pen, which is why c is quad 2 and not quad 3.
    const float cPen = (a.advance + font.Kerning(a, font.Glyph(U'b')) + font.Glyph(U'b').advance +
                        font.Kerning(font.Glyph(U'b'), font.Glyph(U' ')) + font.Glyph(U' ').advance +
                        font.Kerning(font.Glyph(U' '), font.Glyph(U'c'))) * size;
    EXPECT_NEAR(quads[2].rect.x, penX + cPen + font.Glyph(U'c').quad.x * size, 1e-3f);
    EXPECT_EQ(quads[2].uv, font.Glyph(U'c').uv);
    EXPECT_NEAR(quads[2].rect.height, font.Glyph(U'c').quad.height * size, 1e-3f);
}

TEST(FontLayout, UnknownAndBrokenCharactersAreDrawnAsTheBox) {
    std::vector<FontQuad> quads;
    // One letter, then three bytes that form a single valid character the font lacks, then a byte
    // that is not UTF-8: three quads in all.
    FontLayout::Place(Regular(), "a\xE4\xB8\xAD\xFF", {0, 0, 400, 50}, 30, {}, &quads);
    ASSERT_EQ(quads.size(), 3u);
    // Codepoint 0 gives the box itself.
    const Rect boxUv = Regular().Glyph(0).uv;
    EXPECT_GT(boxUv.width, 0);
    EXPECT_EQ(quads[1].uv, boxUv);
    EXPECT_EQ(quads[2].uv, boxUv);
}

} // namespace
} // namespace platform
