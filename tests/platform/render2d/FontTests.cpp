/*
 * Checks text measuring through FontSet, the glyph and kerning values of Font, and the reading of
 * a font file by FontFace. Measured width is the widest line's sum of advances and kerning times
 * the size; height is the line height times the number of lines. The expected values come from the
 * glyph metrics themselves, so the tests are not tied to the numbers of one font. The last tests
 * cover the fallback, where a font that cannot be loaded still measures text but has no atlas and
 * draws nothing.
 */
#include <gtest/gtest.h>

#include "platform/data/DataFolder.h"
#include "platform/render2d/FontFace.h"
#include "platform/render2d/FontLayout.h"
#include "platform/render2d/FontSet.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

// Tests that compare two widths rely on both using the same default size of 40.
float Width(std::string_view text, float size = 40, bool bold = false) {
    return FontSet::Shared().MeasureText(text, size, bold).x;
}

TEST(FontMeasure, TheSystemFontsLoad) {
    EXPECT_TRUE(FontSet::Shared().Get(false).Loaded());
    EXPECT_TRUE(FontSet::Shared().Get(true).Loaded());
}

TEST(FontMeasure, LongerTextIsWiderAndBoldIsWiderThanRegular) {
    const char* texts[] = {"1", "Play", "Distance: 125 m", "UPGRADE SPEED"};
    // Starting from 0 makes the first text prove that it has a width at all.
    float previous = 0;
    for (const char* text : texts) {
        EXPECT_GT(Width(text), previous) << text;
        EXPECT_GT(Width(text, 40, true), Width(text, 40, false)) << text;
        previous = Width(text);
    }
    EXPECT_EQ(Width(""), 0);
}

TEST(FontMeasure, SizeScalesWidthAndHeightLinearly) {
    const Vector2 small = FontSet::Shared().MeasureText("Level 12", 20, true);
    for (float size : {40.0f, 60.0f, 120.0f}) {
        const Vector2 big = FontSet::Shared().MeasureText("Level 12", size, true);
        // The tolerance is a thousandth of the result, so it grows with the size. From 20 to 60
        // the width must triple.
        EXPECT_NEAR(big.x, small.x * size / 20, 1e-3f * big.x) << size;
        EXPECT_NEAR(big.y, small.y * size / 20, 1e-3f * big.y) << size;
    }
    EXPECT_FLOAT_EQ(small.y, FontSet::Shared().LineHeight(20, true));
}

TEST(FontMeasure, LinesStackAndTheWidestLineCounts) {
    const Vector2 one = FontSet::Shared().MeasureText("Best", 30, false);
    const Vector2 two = FontSet::Shared().MeasureText("Best\nDistance", 30, false);
    EXPECT_FLOAT_EQ(two.y, 2 * one.y);
    // The second line is the wider one, so measuring only the first line, or adding the two up,
    // would fail here.
    EXPECT_FLOAT_EQ(two.x, Width("Distance", 30));
}

TEST(FontMeasure, AMultiByteCharacterCountsAsOneGlyph) {
    const Font& font = FontSet::Shared().Get(false);
    struct Case {
        const char* text;
        char32_t codepoint;
    };
    const Case cases[] = {
        {"\xC3\xA9", U'é'}, {"\xC3\xBC", U'ü'}, {"\xC2\xB0", U'°'}, {"\xE2\x80\x93", U'–'}, {"\xE2\x97\x86", U'◆'},
    };
    for (const Case& c : cases) {
        const FontGlyph& glyph = font.Glyph(c.codepoint);
        EXPECT_EQ(glyph.codepoint, c.codepoint) << c.text << " is in the atlas";
        // The strings are two or three bytes long. Counting bytes instead of characters would add
        // up several boxes rather than this one advance.
        EXPECT_FLOAT_EQ(Width(c.text, 10), glyph.advance * 10) << c.text;
    }
    std::vector<FontQuad> quads;
    FontLayout::Place(FontSet::Shared().Get(false), "\xC3\xA9\xC3\xBC", {0, 0, 100, 20}, 10, {}, &quads);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].uv, font.Glyph(U'é').uv);
    EXPECT_EQ(quads[1].uv, font.Glyph(U'ü').uv);
}

TEST(FontMeasure, KerningPullsPairsTogether) {
    const Font& font = FontSet::Shared().Get(false);
    EXPECT_LT(font.Kerning(font.Glyph(U'A'), font.Glyph(U'V')), 0);
    // The pair is narrower than its letters measured alone only if measuring applies the kerning
    // as well.
    EXPECT_LT(Width("AV"), Width("A") + Width("V"));
}

// A font gives back the pages it has read once its glyph table is made: what it reads after that
// comes from the file again, the same values.
TEST(FontMeasure, AFaceReadsTheSameValuesAfterGivingBackItsPages) {
    FontFace face;
    std::string error;
    ASSERT_TRUE(face.Load(DataFolder::Default() + "/" + FontSet::BOLD_FILE, error)) << error;
    // Glyph indices belong to this face. Kerning and advances are asked for by index, not by
    // character.
    const int a = face.GlyphIndex(U'A'), v = face.GlyphIndex(U'V'), o = face.GlyphIndex(U'o');
    const float advance = face.Advance(a), kerning = face.Kerning(a, v);
    const FontSdfBitmap field = face.Sdf(o, 32, 4, 128, 16);
    // Two zeros or two empty bitmaps would compare equal below and prove nothing, so both must
    // hold something first.
    ASSERT_NE(kerning, 0);
    ASSERT_FALSE(field.values.empty());
    // From here on the same questions are asked again and must match exactly, with no tolerance.
    face.ReleaseReadPages();
    EXPECT_EQ(face.GlyphIndex(U'A'), a);
    EXPECT_EQ(face.Advance(a), advance);
    EXPECT_EQ(face.Kerning(a, v), kerning);
    EXPECT_EQ(face.Sdf(o, 32, 4, 128, 16).values, field.values);
}

TEST(FontMeasure, UnknownCharactersMeasureAsTheMissingGlyphBox) {
    const Font& font = FontSet::Shared().Get(false);
    const float box = font.Glyph(0).advance * 40;
    EXPECT_GT(box, 0);
    // The lookup does not fail for an unknown character: it returns the glyph of codepoint 0,
    // whose advance is then used for measuring.
    EXPECT_EQ(font.Glyph(U'中').codepoint, 0u);
    EXPECT_FLOAT_EQ(Width("\xE4\xB8\xAD"), box);   // 中
    EXPECT_FLOAT_EQ(Width("\xFF\xFE"), 2 * box);   // not UTF-8: one box per byte
}

TEST(FontMeasure, AMissingFontFileFallsBackToAFixedAdvanceAndDrawsNothing) {
    // Capturing has to start before the FontSet is built, because its constructor already reports
    // the missing files.
    testing_support::LogCapture log;
    FontSet fonts("/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf");
    ASSERT_EQ(log.lines.size(), 2u) << log.All();
    EXPECT_TRUE(log.Contains("/nonexistent/Regular.ttf"));
    EXPECT_TRUE(log.Contains("/nonexistent/Bold.ttf"));
    const Vector2 size = fonts.MeasureText("abc\n\xC3\xA9", 10, false);
    // The first line is the widest with three characters. The é on the second line is two bytes
    // but one advance.
    EXPECT_FLOAT_EQ(size.x, 3 * Font::FALLBACK_ADVANCE * 10);
    EXPECT_FLOAT_EQ(size.y, 2 * fonts.LineHeight(10, false));
    EXPECT_GT(size.y, 0);
    EXPECT_EQ(fonts.Get(true).Atlas(), nullptr);
    std::vector<FontQuad> quads;
    FontLayout::Place(fonts.Get(false), "abc", {0, 0, 100, 20}, 10, {}, &quads);
    EXPECT_TRUE(quads.empty());
    // Measuring, asking for the atlas and laying out add no messages to the two from loading.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(FontMeasure, AFileThatIsNotAFontFallsBackToo) {
    testing_support::TempDir folder;
    folder.Write("Bad.ttf", "definitely not a font");
    testing_support::LogCapture log;
    Font font(folder.File("Bad.ttf"));
    EXPECT_FALSE(font.Loaded());
    EXPECT_TRUE(log.Contains(folder.File("Bad.ttf")));
    // A file that exists but cannot be parsed ends in the same state as a missing one: two
    // characters, two fixed advances.
    EXPECT_FLOAT_EQ(FontLayout::Measure(font, "ab", 10).x, 2 * Font::FALLBACK_ADVANCE * 10);
}

} // namespace
} // namespace platform
