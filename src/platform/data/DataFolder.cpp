/*
 * Picks the data folder by testing candidate folders built from the running program's own
 * location, unless the environment names one.
 */
#include "platform/data/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace platform::DataFolder {
namespace {

namespace fs = std::filesystem;

bool HoldsData(const std::string& folder) {
    // With an error code, a path that cannot be examined counts as holding no data and does not
    // throw.
    std::error_code ec;
    return fs::is_regular_file(fs::path(folder) / "scenes" / "build.json", ec);
}

} // namespace

std::vector<std::string> BesideProgram(const std::string& programFolder) {
    const fs::path program(programFolder);
    return {(program / "data").string(), (program.parent_path() / "share" / "lifespan" / "data").string()};
}

std::string ProgramFolder() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec || program.empty() ? "." : program.parent_path().string();
}

std::string Default() {
    // Taken without looking inside it; an empty value counts as unset.
    if (const char* named = std::getenv("LIFESPAN_DATA_DIR"); named && *named) return named;
    std::vector<std::string> candidates = BesideProgram(ProgramFolder());
#ifdef __EMSCRIPTEN__
    // Goes in front, so it is tried first and is also the fallback.
    candidates.insert(candidates.begin(), "/data");
#endif
    for (const std::string& folder : candidates) {
        if (HoldsData(folder)) return folder;
    }
    return candidates.front();
}

} // namespace platform::DataFolder
