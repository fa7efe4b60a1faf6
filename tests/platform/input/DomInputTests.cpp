/*
 * Checks the conversions from browser event values to the engine's key codes, button numbers and
 * wheel notches. The tests feed in literal DOM values and compare the results, with no state
 * shared between them.
 */
#include "platform/input/DomInput.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace platform;

namespace {

TEST(DomInput, KeyboardEventCodesOfTheKeysTheGameReads) {
    const std::vector<std::pair<const char*, KeyCode>> rows{
        {"KeyA", KeyCode::A},           {"KeyR", KeyCode::R},           {"KeyZ", KeyCode::Z},
        {"Digit0", KeyCode::Digit0},    {"Digit9", KeyCode::Digit9},    {"F1", KeyCode::F1},
        {"F12", KeyCode::F12},          {"ArrowUp", KeyCode::UpArrow},  {"ArrowLeft", KeyCode::LeftArrow},
        {"PageDown", KeyCode::PageDown}, {"ShiftLeft", KeyCode::LeftShift}, {"ShiftRight", KeyCode::RightShift},
        {"Backquote", KeyCode::BackQuote}, {"Enter", KeyCode::Return},  {"Space", KeyCode::Space},
        {"Escape", KeyCode::Escape},    {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
    };
    for (const auto& [code, key] : rows) EXPECT_EQ(KeyFromDomCode(code), key) << code;
}

TEST(DomInput, CodesOfOtherKeysAndMalformedOnesReadAsNone) {
    // Near misses: a letter code needs exactly one capital after "Key", a digit code exactly one
    // digit, and F13 is already out of range. A well-formed code such as ControlLeft also gives
    // None.
    for (const char* code : {"", "Key", "Keya", "KeyAB", "Digit", "Digit10", "Digit-1", "F0", "F13", "F1x", "Numpad1", "ControlLeft", "arrowup"}) {
        EXPECT_EQ(KeyFromDomCode(code), KeyCode::None) << code;
    }
}

TEST(DomInput, MouseButtonsAreRenumberedAsOurs) {
    EXPECT_EQ(ButtonFromDom(0), 0);  // main: the primary press
    EXPECT_EQ(ButtonFromDom(2), 1);  // secondary
    EXPECT_EQ(ButtonFromDom(1), 2);  // middle
    // Buttons without a counterpart give -1, which no real button uses.
    EXPECT_EQ(ButtonFromDom(3), -1);
    EXPECT_EQ(ButtonFromDom(-1), -1);
}

TEST(DomInput, WheelDeltasOfEachModeBecomeNotchesAwayFromThePlayer) {
    // One notch is 100 pixels or 3 lines, and the sign flips because DOM deltas grow downwards:
    // 300 pixels give -3.
    EXPECT_FLOAT_EQ(WheelNotchesFromDom(-100, 0), 1);  // pixels: scrolled up, away from the player
    EXPECT_FLOAT_EQ(WheelNotchesFromDom(300, 0), -3);
    EXPECT_FLOAT_EQ(WheelNotchesFromDom(-3, 1), 1);    // lines
    EXPECT_FLOAT_EQ(WheelNotchesFromDom(2, 2), -2);    // pages count as notches
}

} // namespace
