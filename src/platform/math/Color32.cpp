/*
 * Converts 8-bit colours to float ones and parses "#" hex text, giving nullopt at the first thing
 * that does not fit.
 */
#include "platform/math/Color32.h"

namespace platform {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<uint32_t> ParseHex(std::string_view digits) {
    uint32_t value = 0;
    for (char c : digits) {
        int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        // Each digit shifts in 4 bits; the caller allows at most 8 digits, which just fill 32
        // bits.
        value = value << 4 | static_cast<uint32_t>(d);
    }
    return value;
}

}  // namespace

Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

std::optional<Color> Color32::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::optional<uint32_t> value = ParseHex(digits);
    if (!value) return std::nullopt;
    // Six digits lack alpha, so FF8000 becomes 0xFF8000FF, fully opaque.
    uint32_t rgba = digits.size() == 6 ? *value << 8 | 0xFFu : *value;
    return FromHex(rgba).ToColor();
}

}  // namespace platform
