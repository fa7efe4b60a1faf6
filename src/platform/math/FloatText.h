#pragma once
// Floats to text and back with a point as decimal separator whatever the locale, as
// std::to_chars and std::from_chars do. The web toolchain's C++ library has those for integers
// only; there the C library's formatting stands in, whose locale is always "C" in a browser.
#include <charconv>

namespace platform::FloatText {

// As std::to_chars(first, last, value, std::chars_format::fixed, decimals).
std::to_chars_result WriteFixed(char* first, char* last, float value, int decimals);
// As std::to_chars(first, last, value): the shortest text that reads back as the same float.
std::to_chars_result WriteShortest(char* first, char* last, float value);
// As std::from_chars(first, last, value) for the general format.
std::from_chars_result Read(const char* first, const char* last, float& value);

} // namespace platform::FloatText
