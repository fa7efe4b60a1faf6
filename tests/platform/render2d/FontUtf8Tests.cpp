/*
 * Decodes short byte strings with NextCodepoint and compares the result with the expected
 * codepoints, for valid text and for malformed UTF-8.
 */
#include <gtest/gtest.h>

#include "platform/render2d/FontUtf8.h"

#include <string>
#include <vector>

namespace platform {
namespace {

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // NextCodepoint moves `at` itself. The loop ends only because even a bad byte moves it
    // forward.
    for (size_t at = 0; at < text.size();) out.push_back(NextCodepoint(text, at));
    return out;
}

TEST(FontUtf8, DecodesEachCharacterOnceAndBadBytesAsReplacements) {
    constexpr char32_t BAD = REPLACEMENT_CHARACTER;
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string expected;
    };
    // Literals are split where a hex digit follows an escape, or "\x93" would swallow the 2. A
    // broken sequence costs one replacement per bad byte, and the valid character after it
    // survives.
    const Case cases[] = {
        {"ascii", "Ab 1", U"Ab 1"},
        {"two bytes", "caf\xC3\xA9", U"café"},
        {"three bytes", "1\xE2\x80\x93" "2", U"1–2"},
        {"diamond", "\xE2\x97\x86 5", U"◆ 5"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"cut short at the end", "a\xC3", {U'a', BAD}},
        {"cut short by ascii", "\xE2\x80" "b", {BAD, BAD, U'b'}},
        {"lone continuation", "\x80x", {BAD, U'x'}},
        {"overlong slash", "\xC0\xAF", {BAD, BAD}},
        {"surrogate", "\xED\xA0\x80", {BAD, BAD, BAD}},
        {"beyond unicode", "\xF4\x90\x80\x80", {BAD, BAD, BAD, BAD}},
        {"not a lead byte", "\xFF", {BAD}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.expected) << c.what;
}

} // namespace
} // namespace platform
