/*
 * Checks the conversions between float colours, byte colours and hex notation, and the arithmetic
 * on float colours.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Color32.h"

namespace platform {
namespace {

TEST(Color32, EveryByteSurvivesTheRoundTripThroughColor) {
    for (int v = 0; v < 256; ++v) {
        // The channels follow different patterns, so swapped channels would show: v = 1 gives (1,
        // 254, 0, 7).
        Color32 c{static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v),
                  static_cast<uint8_t>(v / 2), static_cast<uint8_t>((v * 7) % 256)};
        EXPECT_EQ(c.ToColor().ToColor32(), c) << v;
    }
}

TEST(Color, ToColor32ClampsAndRounds) {
    // 0.5 * 255 is 127.5 and rounds up to 128; cutting off the fraction would give 127. Values
    // outside 0 to 1 are clamped first.
    EXPECT_EQ((Color{1.5f, -0.2f, 0.5f, 1}).ToColor32(), (Color32{255, 0, 128, 255}));
    EXPECT_EQ((Color{0.2f, 0.6f, 0, 0}).ToColor32(), (Color32{51, 153, 0, 0}));
    EXPECT_EQ(Color::White().ToColor32(), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Color::Clear().ToColor32(), (Color32{0, 0, 0, 0}));
}

TEST(Color32, FromHexNumberReadsRgbaFromTheTopByteDown) {
    EXPECT_EQ(Color32::FromHex(0x11223344u), (Color32{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(Color32::FromHex(0xFF0000FFu).ToColor(), Color::Red());
}

TEST(Color32, FromHexTextParsesBothLengthsInEitherCase) {
    struct Case {
        std::string_view text;
        Color32 expected;
    };
    // Six digits leave alpha at 255, while eight digits supply it in the last pair.
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}},         {"#ff8000", {255, 128, 0, 255}},
        {"#1a2B3c4D", {0x1a, 0x2b, 0x3c, 0x4d}}, {"#00000000", {0, 0, 0, 0}},
        {"#FFFFFF", {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        std::optional<Color> color = Color32::FromHex(c.text);
        ASSERT_TRUE(color.has_value()) << c.text;
        EXPECT_EQ(color->ToColor32(), c.expected) << c.text;
    }
}

TEST(Color32, FromHexTextRejectsMalformedText) {
    // Valid text is '#' plus exactly six or eight hex digits. The entries with a space, a sign or
    // a trailing newline catch number parsers that skip or tolerate such characters.
    const std::string_view bad[] = {"",         "#",          "FF8000",   "FF800000", "#FF800",
                                    "#FF80000", "#FF8000FF0", "#GG0000",  "# FF8000", "#-F8000",
                                    "#FF80 0",  "0xFF8000",   "#FF8000\n"};
    for (std::string_view text : bad)
        EXPECT_FALSE(Color32::FromHex(text).has_value()) << '"' << text << '"';
}

TEST(Color, ArithmeticAndLerp) {
    Color a{0, 0.5f, 1, 1}, b{1, 1, 0, 0};
    // Arithmetic does not clamp: 0.5 + 1 stays 1.5, and differences may go negative.
    EXPECT_EQ(a + b, (Color{1, 1.5f, 1, 1}));
    EXPECT_EQ(b - a, (Color{1, 0.5f, -1, -1}));
    EXPECT_EQ(a * 2, (Color{0, 1, 2, 2}));
    EXPECT_EQ(2 * a, a * 2);
    EXPECT_EQ(Color::Lerp(a, b, 0.5f), (Color{0.5f, 0.75f, 0.5f, 0.5f}));
    EXPECT_EQ(Color::Lerp(a, b, 3), b);
    EXPECT_EQ(Color::Lerp(a, b, -3), a);
    // Goes past b: a + (b - a) * 2 gives 0.5 + 0.5 * 2 = 1.5 for green.
    EXPECT_EQ(Color::LerpUnclamped(a, b, 2), (Color{2, 1.5f, -1, -1}));
    EXPECT_EQ(Color::Gray(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
}  // namespace platform
