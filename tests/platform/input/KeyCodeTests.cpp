/*
 * Checks that key names and key codes convert both ways, and that names outside the table are
 * refused.
 */
#include "platform/input/KeyCode.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(KeyCode, EveryKeyHasADistinctNameThatReadsBackInAnyCase) {
    for (int i = 1; i < KEY_CODE_COUNT; ++i) {
        const KeyCode key = static_cast<KeyCode>(i);
        const std::string name(KeyCodeName(key));
        std::string lower;
        // std::tolower is undefined for negative values other than EOF, so the char goes through
        // unsigned char first.
        for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Reading the name back also proves it distinct: if two keys shared a name, one of them
        // would come back as the other.
        EXPECT_EQ(KeyCodeFromName(name), key) << name;
        EXPECT_EQ(KeyCodeFromName(lower), key) << lower;
    }
}

TEST(KeyCode, NamesUsedByDataAndScripts) {
    const std::vector<std::pair<const char*, KeyCode>> rows{
        {"R", KeyCode::R},           {"Digit7", KeyCode::Digit7}, {"UpArrow", KeyCode::UpArrow},
        {"PageDown", KeyCode::PageDown}, {"RightShift", KeyCode::RightShift}, {"BackQuote", KeyCode::BackQuote},
        {"Return", KeyCode::Return}, {"Backspace", KeyCode::Backspace}, {"Space", KeyCode::Space},
        {"Tab", KeyCode::Tab},       {"Escape", KeyCode::Escape}, {"F12", KeyCode::F12},
    };
    for (const auto& [name, key] : rows) EXPECT_EQ(KeyCodeFromName(name), key) << name;
    // "None" is what KeyCodeName gives for a code out of range, yet it does not read back as a
    // key.
    for (const char* bad : {"", "None", "F13", "Shift", "RR"}) EXPECT_EQ(KeyCodeFromName(bad), std::nullopt) << bad;
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(500)), "None");
}

} // namespace
