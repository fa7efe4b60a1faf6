/*
 * Keeps one table of key names and looks keys up in it both ways. The table is built once, on
 * first use, in the enumerator order of KeyCode, so an entry's index equals its value; KeyCodeName
 * indexes by that, while KeyCodeFromName scans and compares without case. A key added to the
 * enumerator list needs its name at the same place here.
 */
#include "platform/input/KeyCode.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {
namespace {

void AddRun(std::vector<EnumName>& names, KeyCode first, const char* const* texts, int count) {
    for (int i = 0; i < count; ++i) names.push_back({texts[i], static_cast<int>(KeyAfter(first, i))});
}

std::vector<EnumName> MakeNames() {
    static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                          "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char* const digits[] = {"Digit0", "Digit1", "Digit2", "Digit3", "Digit4",
                                         "Digit5", "Digit6", "Digit7", "Digit8", "Digit9"};
    static const char* const others[] = {"UpArrow", "DownArrow", "LeftArrow", "RightArrow", "PageUp", "PageDown",
                                         "LeftShift", "RightShift", "Escape", "BackQuote", "Return", "Backspace",
                                         "Space", "Tab", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9",
                                         "F10", "F11", "F12"};
    std::vector<EnumName> names{{"None", 0}};
    AddRun(names, KeyCode::A, letters, 26);
    AddRun(names, KeyCode::Digit0, digits, 10);
    // UpArrow to F12 are consecutive codes, so this list must follow the header's order exactly; a
    // swapped pair would give both keys the wrong names.
    AddRun(names, KeyCode::UpArrow, others, static_cast<int>(std::size(others)));
    return names;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

const std::vector<EnumName>* EnumNames<KeyCode>::Get() {
    static const std::vector<EnumName> names = MakeNames();
    return &names;
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const EnumName& entry : *EnumNames<KeyCode>::Get()) {
        // None has value 0 and is skipped, so the text "None" fails like an unknown name.
        if (entry.value != 0 && SameIgnoringCase(entry.name, name)) return static_cast<KeyCode>(entry.value);
    }
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    const auto& names = *EnumNames<KeyCode>::Get();
    const int index = static_cast<int>(key);
    // The entries cover 0 to 62, so Count (63) falls outside and gives "None".
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index].name : "None";
}

} // namespace platform
