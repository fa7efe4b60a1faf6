#pragma once
// Where the preference store keeps its texts on this device: whole texts by path, each replaced
// at once. On the desktop they are files (StoredText.cpp); in a browser, entries of its local
// storage keyed by the same path (web/StoredText.cpp), which survive a reload and a closed tab.
#include <string>
#include <string_view>

namespace platform::StoredText {

// 0 with the whole text, or an errno: ENOENT when nothing is stored under `path`.
int Read(const std::string& path, std::string& text);
// Replaces the whole text at once: a crash at any moment leaves the old text or the new one,
// never a mix. Whatever sits at the temporary's place is removed, never written through.
// Empty, or what failed.
std::string Replace(const std::string& path, std::string_view text);
// Stores a text under a path that held nothing; nothing already there (not even a link) is
// written through. Empty, or what failed.
std::string WriteNew(const std::string& path, std::string_view text);
// "<path>.<kind>-<unix seconds>", or with "-N" after it: a path that holds nothing yet, so that
// two set-asides within one second do not overwrite the first.
std::string AsidePath(const std::string& path, const char* kind);
// Keeps an unreadable text under an aside path of kind "broken", with one log line saying where.
void MoveAside(const std::string& path, const std::string& problem);

} // namespace platform::StoredText
