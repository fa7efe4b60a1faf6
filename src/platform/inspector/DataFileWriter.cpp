/*
 * Resolve turns a path relative to the data folder into a real one, and Read and Replace take that
 * result as it stands without checking it again. Mind the return values: an empty string is
 * failure from Resolve but success from the other two.
 */
#include "platform/inspector/DataFileWriter.h"

#include "platform/prefs/StoredText.h"

#include <cstring>
#include <filesystem>

namespace platform::DataFileWriter {
namespace {

namespace fs = std::filesystem;

// Compares whole path steps, so "a..b/c" passes while "a/../b" is refused even though it would
// stay inside.
bool ClimbsOut(const fs::path& path) {
    for (const fs::path& part : path) {
        if (part == "..") return true;
    }
    return false;
}

// Whether `inner` is `folder` itself or below it; both are real paths.
bool IsInside(const fs::path& inner, const fs::path& folder) {
    // Working by steps tells "/data" from "/database/x", which gives "../database/x"; a plain
    // prefix test would accept it.
    const fs::path relative = inner.lexically_relative(folder);
    return !relative.empty() && !ClimbsOut(relative);
}

} // namespace

std::string Resolve(const std::string& dataDir, const std::string& relative, std::string& problem) {
    const fs::path named(relative);
    if (named.is_absolute() || ClimbsOut(named)) {
        problem = "\"" + relative + "\" is not a path inside the data folder";
        return "";
    }
    std::error_code error;
    const fs::path folder = fs::canonical(dataDir, error);
    // Skipped when the folder itself failed, so that the first error is the one reported.
    const fs::path file = error ? fs::path() : fs::canonical(folder / named, error);
    if (error) {
        problem = relative + " cannot be found in the data folder " + dataDir + ": " + error.message();
    } else if (!IsInside(file, folder)) {
        problem = relative + " leads out of the data folder (to " + file.string() + "); not written";
    } else if (!fs::is_regular_file(file, error)) {
        problem = relative + " is not a file";
    } else {
        return file.string();
    }
    return "";
}

std::string Read(const std::string& resolved, std::string& text) {
    const int error = StoredText::Read(resolved, text);
    return error == 0 ? "" : "cannot read " + resolved + ": " + std::strerror(error);
}

std::string Replace(const std::string& resolved, std::string_view text) {
    const std::string failure = StoredText::Replace(resolved, text);
    return failure.empty() ? "" : "cannot write " + resolved + ": " + failure;
}

} // namespace platform::DataFileWriter
