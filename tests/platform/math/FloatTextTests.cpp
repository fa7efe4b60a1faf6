/*
 * Checks that floats are written with fixed decimals or as the shortest text that reads back the
 * same, and that reading stops at the first character that is not part of the number.
 */
#include "platform/math/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace platform;

namespace {

// The writer returns the end of what it wrote, and the string is built from the two pointers, so
// no terminating zero is needed.
std::string Fixed(float value, int decimals) {
    char text[64];
    return {text, FloatText::WriteFixed(text, text + sizeof text, value, decimals).ptr};
}

std::string Shortest(float value) {
    char text[64];
    return {text, FloatText::WriteShortest(text, text + sizeof text, value).ptr};
}

TEST(FloatText, FixedDecimalsWithAPoint) {
    EXPECT_EQ(Fixed(12.25f, 1), "12.2");  // halves to even, as the float holds exactly 12.25
    EXPECT_EQ(Fixed(-0.04f, 1), "-0.0");
    EXPECT_EQ(Fixed(1e6f, 1), "1000000.0");
    EXPECT_EQ(Fixed(3.0f, 0), "3");
}

TEST(FloatText, ShortestTextReadsBackAsTheSameFloat) {
    EXPECT_EQ(Shortest(0.1f), "0.1");
    EXPECT_EQ(Shortest(123456.7f), "123456.7");
    EXPECT_EQ(Shortest(-2.5f), "-2.5");
    // 16777217 is 2^24 + 1, which a float cannot hold; the literal is already 16777216, and that
    // is the value that must come back.
    for (const float value : {1.0f / 3, 16777217.0f, 1e-7f, 3.4e38f}) {
        float back = 0;
        const std::string text = Shortest(value);
        FloatText::Read(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
}

TEST(FloatText, ReadTakesWhatIsANumberAndStopsAtTheRest) {
    const std::string text = "2.5x";
    float value = 0;
    const auto [end, error] = FloatText::Read(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc());
    EXPECT_EQ(value, 2.5f);
    EXPECT_EQ(end, text.data() + 3);
    const std::string word = "speed";
    EXPECT_EQ(FloatText::Read(word.data(), word.data() + word.size(), value).ec, std::errc::invalid_argument);
}

} // namespace
