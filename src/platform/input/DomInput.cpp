/*
 * Translates browser key codes, mouse button numbers and wheel deltas into the engine's own
 * values. The functions keep no state; keys and buttons without a counterpart come back as None or
 * -1.
 */
#include "platform/input/DomInput.h"

#include <charconv>

namespace platform {
namespace {

struct NamedKey {
    std::string_view code;
    KeyCode key;
};

const NamedKey NAMED_KEYS[] = {
    {"ArrowUp", KeyCode::UpArrow}, {"ArrowDown", KeyCode::DownArrow}, {"ArrowLeft", KeyCode::LeftArrow},
    {"ArrowRight", KeyCode::RightArrow}, {"PageUp", KeyCode::PageUp}, {"PageDown", KeyCode::PageDown},
    {"ShiftLeft", KeyCode::LeftShift}, {"ShiftRight", KeyCode::RightShift}, {"Escape", KeyCode::Escape},
    {"Backquote", KeyCode::BackQuote}, {"Enter", KeyCode::Return}, {"Backspace", KeyCode::Backspace},
    {"Space", KeyCode::Space}, {"Tab", KeyCode::Tab},
};

// The number after `prefix` in `code` when it lies in [first, last]; -1 otherwise.
int NumberAfter(std::string_view code, std::string_view prefix, int first, int last) {
    // The whole rest of the code must be digits: "F5" gives 5, while "F5x" stops early at the x
    // and a bare "F" has nothing to parse, so both give -1.
    if (!code.starts_with(prefix)) return -1;
    const std::string_view digits = code.substr(prefix.size());
    int number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const bool whole = error == std::errc() && end == digits.data() + digits.size();
    return whole && number >= first && number <= last ? number : -1;
}

// DOM_DELTA_PIXEL and DOM_DELTA_LINE: a mouse wheel's notch is about 100 pixels, or 3 lines.
constexpr double PIXELS_PER_NOTCH = 100, LINES_PER_NOTCH = 3;

} // namespace

KeyCode KeyFromDomCode(std::string_view code) {
    // Letters, digits and function keys are computed as offsets, which relies on each of those
    // runs staying contiguous in KeyCode.
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') return KeyAfter(KeyCode::A, code[3] - 'A');
    if (const int digit = NumberAfter(code, "Digit", 0, 9); digit >= 0) return KeyAfter(KeyCode::Digit0, digit);
    // F1 is offset 0, so "F5" becomes F1 plus 4.
    if (const int function = NumberAfter(code, "F", 1, 12); function >= 0) return KeyAfter(KeyCode::F1, function - 1);
    for (const NamedKey& named : NAMED_KEYS) {
        if (named.code == code) return named.key;
    }
    return KeyCode::None;
}

// The DOM numbers the middle button 1 and the secondary 2, the reverse of ours.
int ButtonFromDom(int domButton) {
    switch (domButton) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 1;
    default: return -1;
    }
}

float WheelNotchesFromDom(double delta, int deltaMode) {
    // In any other mode, such as whole pages, one unit counts as one notch. A pixel delta of 100
    // gives -1.
    const double perNotch = deltaMode == 0 ? PIXELS_PER_NOTCH : deltaMode == 1 ? LINES_PER_NOTCH : 1;
    return static_cast<float>(-delta / perNotch);  // the DOM's positive delta scrolls down, towards the player
}

} // namespace platform
