#pragma once
// Reading UTF-8 text one character at a time, for measuring and drawing. Broken input never
// stops the reader: each bad byte reads as U+FFFD (drawn as the missing-glyph box).
//
//   for (size_t at = 0; at < text.size();) { char32_t c = NextCodepoint(text, at); ... }
#include <cstddef>
#include <string_view>

namespace platform {

inline constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

// The character starting at byte `at`; moves `at` past it (by one byte when the bytes are not UTF-8).
// Valid only while at < text.size().
char32_t NextCodepoint(std::string_view text, size_t& at);

} // namespace platform
