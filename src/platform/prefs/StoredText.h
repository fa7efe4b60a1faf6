#pragma once
// Where the player's texts live on this device: whole texts by path, each replaced at once, and
// journals that lines are added to. On the desktop they are files (StoredText.cpp); in a browser,
// entries of its local storage keyed by the same path (web/StoredText.cpp), which survive a
// reload and a closed tab. The preference store and the analytics client are the callers.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::StoredText {

// Largest journal kept in a browser: its storage is small and shared by the whole site, so the
// oldest lines go first.
constexpr size_t BROWSER_JOURNAL_BYTES = 64 * 1024;

// 0 with the whole text, or an errno: ENOENT when nothing is stored under `path`.
int Read(const std::string& path, std::string& text);
// Replaces the whole text at once: a crash at any moment leaves the old text or the new one,
// never a mix. Empty, or what failed.
std::string Replace(const std::string& path, std::string_view text);
// Keeps an unreadable text under a new name beside it, with one log line saying where.
void MoveAside(const std::string& path, const std::string& problem);
// Adds `line` and a line break to the journal at `path`. Empty, or what failed.
std::string AppendLine(const std::string& path, std::string_view line);

// The end of `journal` that fits in `maxBytes`, starting at a line: whole lines only.
std::string_view NewestLines(std::string_view journal, size_t maxBytes);

} // namespace platform::StoredText
