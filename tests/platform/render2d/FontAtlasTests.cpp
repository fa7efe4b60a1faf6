/*
 * Checks how glyph bitmaps are packed into a strip and what the finished atlas holds. The packing
 * tests hand PackFontAtlas bare sizes and need no font. The atlas tests take a font from the
 * shared FontSet, look up glyphs and read the alpha of the atlas texture inside their uv
 * rectangles. That alpha is a distance field: values above Font::SDF_ON_EDGE count as ink.
 */
#include <gtest/gtest.h>

#include "platform/render2d/FontAtlasPacker.h"
#include "platform/render2d/FontSet.h"

#include <string>
#include <vector>

namespace platform {
namespace {

// One axis with room for the gap is enough, whichever rectangle comes first. With a at x 1, width
// 10 and gap 1, b passes on x from 12 onwards, since 1 + 10 + 1 <= 12.
bool Apart(FontAtlasSlot a, FontAtlasSize as, FontAtlasSlot b, FontAtlasSize bs, int gap) {
    return a.x + as.width + gap <= b.x || b.x + bs.width + gap <= a.x || a.y + as.height + gap <= b.y ||
           b.y + bs.height + gap <= a.y;
}

TEST(FontAtlasPacker, SlotsKeepTheirGapAndStayInsideTheStrip) {
    std::vector<FontAtlasSize> sizes;
    // Widths run from 10 to 49 and heights from 12 to 61 in scrambled order, so the packer gets
    // neither sorted nor equal items.
    for (int i = 0; i < 60; ++i) sizes.push_back({10 + (i * 7) % 40, 12 + (i * 13) % 50});
    // An empty item must still get a slot, so that slots and sizes keep matching by index.
    sizes.push_back({0, 0});
    const FontAtlasPacking packing = PackFontAtlas(sizes, 128, 1);
    ASSERT_EQ(packing.slots.size(), sizes.size());
    EXPECT_EQ(packing.width, 128);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const FontAtlasSlot a = packing.slots[i];
        EXPECT_GE(a.x, 1);
        EXPECT_GE(a.y, 1);
        EXPECT_LE(a.x + sizes[i].width + 1, packing.width) << i;
        EXPECT_LE(a.y + sizes[i].height + 1, packing.height) << i;
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            EXPECT_TRUE(Apart(a, sizes[i], packing.slots[j], sizes[j], 1)) << i << " and " << j;
        }
    }
}

TEST(FontAtlasPacker, AnItemWiderThanTheStripWidensIt) {
    const FontAtlasPacking packing = PackFontAtlas({{10, 10}, {300, 20}}, 256, 2);
    // 300 plus a gap of 2 on both sides, which overrides the 256 asked for.
    EXPECT_EQ(packing.width, 304);
    EXPECT_EQ(packing.slots[1].x, 2);
    EXPECT_EQ(packing.slots[1].y, 2);          // the tallest goes first
    EXPECT_EQ(packing.slots[0].y, 2 + 20 + 2);  // and the small one on the next shelf
    EXPECT_EQ(packing.height, 2 + 20 + 2 + 10 + 2);
    // With nothing to pack, only the two gaps of 1 remain.
    EXPECT_EQ(PackFontAtlas({}, 64, 1).height, 2);
}

// The field at a uv point of the atlas, 0..255.
int FieldAt(const Texture& atlas, float u, float v) {
    // The casts round down, so callers add half a pixel to aim at a pixel's centre.
    return atlas.GetPixel(static_cast<int>(u * atlas.Width()), static_cast<int>(v * atlas.Height())).a;
}

TEST(FontAtlas, HoldsEveryCharacterTheGameWritesWithItsOutlineInPlace) {
    for (bool bold : {false, true}) {
        Font& font = FontSet::Shared().Get(bold);
        const Texture* atlas = font.Atlas();
        ASSERT_NE(atlas, nullptr);
        for (char32_t c : {U'A', U'g', U'5', U'°', U'é', U'ü', U'–', U'◆'}) {
            const FontGlyph& glyph = font.Glyph(c);
            // A character the font lacks comes back as a box with codepoint 0, so this rules out
            // the substitute.
            ASSERT_EQ(glyph.codepoint, c);
            ASSERT_GT(glyph.uv.width, 0) << static_cast<int>(c);
            // The padding around each glyph lies outside the outline.
            EXPECT_LT(FieldAt(*atlas, glyph.uv.x + 0.5f / atlas->Width(), glyph.uv.y + 0.5f / atlas->Height()), Font::SDF_ON_EDGE);
            EXPECT_GT(glyph.quad.height, 0);
        }
        const FontGlyph& diamond = font.Glyph(U'◆');
        EXPECT_GT(FieldAt(*atlas, diamond.uv.center().x, diamond.uv.center().y), Font::SDF_ON_EDGE) << "inside the diamond";
    }
}

// Ink (field above the edge value) in the upper and lower halves of a glyph's cell.
std::pair<int, int> InkAboveAndBelowMiddle(const Texture& atlas, const FontGlyph& glyph) {
    const int left = static_cast<int>(glyph.uv.xMin() * atlas.Width()), right = static_cast<int>(glyph.uv.xMax() * atlas.Width());
    const int bottom = static_cast<int>(glyph.uv.yMin() * atlas.Height()), top = static_cast<int>(glyph.uv.yMax() * atlas.Height());
    std::pair<int, int> ink{0, 0};
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            // Row 0 is the bottom one, so larger y means upper half. With an odd height the middle
            // row counts as upper: rows 0 to 4 split at 2.
            if (atlas.GetPixel(x, y).a > Font::SDF_ON_EDGE) ++(y >= (bottom + top) / 2 ? ink.first : ink.second);
        }
    }
    return ink;
}

TEST(FontAtlas, GlyphsSitOnTheBaselineTheRightWayUp) {
    Font& font = FontSet::Shared().Get(false);
    ASSERT_NE(font.Atlas(), nullptr);
    const FontGlyph& x = font.Glyph(U'x');
    const FontGlyph& g = font.Glyph(U'g');
    const FontGlyph& apostrophe = font.Glyph(U'\'');
    // Quads are measured in ems and include the padding, so even a glyph resting on the baseline
    // starts this far below it.
    const float pad = Font::SDF_PADDING / Font::ATLAS_EM;
    EXPECT_NEAR(x.quad.y, -pad, 1.0f / Font::ATLAS_EM);  // x rests on the baseline
    EXPECT_LT(g.quad.y, x.quad.y - 0.1f);               // g hangs below it
    EXPECT_GT(apostrophe.quad.y, 0.2f);                 // ' floats high above it
    // T's crossbar is at the top of its cell, so the upper half holds more ink.
    const auto [upper, lower] = InkAboveAndBelowMiddle(*font.Atlas(), font.Glyph(U'T'));
    EXPECT_GT(upper, 2 * lower);
    // Without this, a cell with no ink in its lower half would pass the ratio test with any upper
    // ink.
    EXPECT_GT(lower, 0);
}

TEST(FontAtlas, SpaceHasAnAdvanceButNoInk) {
    Font& font = FontSet::Shared().Get(true);
    ASSERT_NE(font.Atlas(), nullptr);
    EXPECT_GT(font.Glyph(U' ').advance, 0);
    EXPECT_EQ(font.Glyph(U' ').quad.width, 0);
}

} // namespace
} // namespace platform
