#include "platform/render2d/FontUtf8.h"

namespace platform {

namespace {

struct Lead {
    int length;           // bytes in the sequence, 0 when this byte cannot start one
    char32_t bits;        // payload of the lead byte
    char32_t smallest;    // smallest character this length may encode (shorter forms are overlong)
};

Lead ReadLead(unsigned char byte) {
    if (byte < 0x80) return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
    return {0, 0, 0};
}

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// A byte that does not start a well-formed sequence is skipped on its own.
char32_t SkipBadByte(size_t& at) {
    ++at;
    return REPLACEMENT_CHARACTER;
}

} // namespace

char32_t NextCodepoint(std::string_view text, size_t& at) {
    const Lead lead = ReadLead(static_cast<unsigned char>(text[at]));
    if (lead.length == 0 || at + lead.length > text.size()) return SkipBadByte(at);
    char32_t c = lead.bits;
    for (int i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if ((byte & 0xC0) != 0x80) return SkipBadByte(at);
        c = c << 6 | (byte & 0x3Fu);
    }
    if (c < lead.smallest || !IsScalarValue(c)) return SkipBadByte(at);
    at += lead.length;
    return c;
}

} // namespace platform
