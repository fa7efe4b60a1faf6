#pragma once
// The keys the game and its developer tools read. Data files and input scripts name them by the
// enumerator's name ("R", "Digit5", "Space", "F1"); KeyCodeFromName accepts any letter case.
//
//   if (platform::Input::GetKeyDown(platform::KeyCode::R)) Restart();
#include "platform/data/Field.h"

#include <optional>
#include <string_view>

namespace platform {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    UpArrow, DownArrow, LeftArrow, RightArrow, PageUp, PageDown,
    LeftShift, RightShift, Escape, BackQuote, Return, Backspace, Space, Tab,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count  // number of codes, not a key
};

inline constexpr int KEY_CODE_COUNT = static_cast<int>(KeyCode::Count);

// The code `steps` places after `first`, e.g. KeyAfter(KeyCode::A, 2) is C; for contiguous runs.
constexpr KeyCode KeyAfter(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

std::optional<KeyCode> KeyCodeFromName(std::string_view name);  // nullopt for an unknown name and for "None"
std::string_view KeyCodeName(KeyCode key);                      // "None" for values outside the list

template <>
struct EnumNames<KeyCode> {
    static const std::vector<EnumName>* Get();
};

} // namespace platform
