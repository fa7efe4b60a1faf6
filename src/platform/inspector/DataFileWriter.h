#pragma once
// Rewrites a file of the game's data folder, for the developer inspector's write-back. Only a
// file that is there already and lies inside the folder is written: a path with "..", an
// absolute path or one whose links lead out of the folder is refused. The new text goes to a
// temporary file beside the old one, which then replaces it in one step, so a failed write
// leaves the old file whole.
#include <string>
#include <string_view>

namespace platform::DataFileWriter {

// The file's real path when `relative` names a regular file inside `dataDir`; empty otherwise,
// with `problem` saying why in a line of its own.
std::string Resolve(const std::string& dataDir, const std::string& relative, std::string& problem);
// Empty on success; otherwise what failed, naming the file.
std::string Read(const std::string& resolved, std::string& text);
std::string Replace(const std::string& resolved, std::string_view text);

} // namespace platform::DataFileWriter
