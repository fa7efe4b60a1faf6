/*
 * Converts floats to and from text through std::to_chars and std::from_chars where the library has
 * them for floats, else through snprintf and strtof with the same result types. The header must
 * come before the #if, because <charconv> defines the macro tested there.
 */
#include "platform/math/FloatText.h"

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#endif

namespace platform::FloatText {

#if defined(__cpp_lib_to_chars)

std::to_chars_result WriteFixed(char* first, char* last, float value, int decimals) {
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
}

std::to_chars_result WriteShortest(char* first, char* last, float value) { return std::to_chars(first, last, value); }

std::from_chars_result Read(const char* first, const char* last, float& value) { return std::from_chars(first, last, value); }

#else

namespace {

std::to_chars_result Printed(char* first, char* last, int precision, char conversion, float value) {
    const char format[] = {'%', '.', '*', conversion, '\0'};
    const int length = std::snprintf(first, static_cast<size_t>(last - first), format, precision, static_cast<double>(value));
    // snprintf needs room for its closing zero, so a text exactly as long as the range is refused
    // too.
    if (length < 0 || length >= last - first) return {last, std::errc::value_too_large};
    return {first + length, std::errc()};
}

} // namespace

std::to_chars_result WriteFixed(char* first, char* last, float value, int decimals) {
    return Printed(first, last, decimals, 'f', value);
}

std::to_chars_result WriteShortest(char* first, char* last, float value) {
    // Nine significant digits always read back as the same float; fewer often do.
    for (int digits = 1; digits < 9; ++digits) {
        const std::to_chars_result written = Printed(first, last, digits, 'g', value);
        if (written.ec != std::errc()) return written;
        // 1.37f is tried as 1, then 1.4, then 1.37, which reads back equal and is returned. NaN
        // equals nothing and goes on to the nine digits below.
        if (std::strtof(std::string(first, written.ptr).c_str(), nullptr) == value) return written;
    }
    return Printed(first, last, 9, 'g', value);
}

std::from_chars_result Read(const char* first, const char* last, float& value) {
    // strtof needs a closing zero, which the caller's range may lack; `end` is later turned back
    // into an offset from `first`.
    const std::string text(first, last);
    char* end = nullptr;
    // strtof does not clear errno on success, so an old ERANGE would look like this call's.
    errno = 0;
    const float read = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - text.c_str()), std::errc::result_out_of_range};
    value = read;
    return {first + (end - text.c_str()), std::errc()};
}

#endif

} // namespace platform::FloatText
