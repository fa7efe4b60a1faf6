/*
 * Serves parsed JSON files from one map keyed by path. Get compares the file's present stamp with
 * the kept one; without a match it calls Read, whose result replaces the entry or, on failure,
 * removes it.
 */
#include "platform/data/ParsedJsonFiles.h"

#include "platform/data/JsonText.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Stamp {
    fs::file_time_type written;
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
};

struct Kept {
    Stamp stamp;
    std::shared_ptr<const Json> data;
};

// The error_code overloads make a missing file return false instead of throwing.
bool StampOf(const std::string& path, Stamp& stamp) {
    std::error_code error;
    stamp.written = fs::last_write_time(path, error);
    if (error) return false;
    stamp.size = fs::file_size(path, error);
    return !error;
}

const char* const UNREADABLE = "cannot be read";

std::shared_ptr<const Json> Read(const std::string& path, std::string& problem) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        problem = UNREADABLE;
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = std::make_shared<Json>(ParseJsonText(text.str(), &problem));
    return parsed->is_discarded() ? nullptr : parsed;
}

} // namespace

std::shared_ptr<const Json> ParsedJsonFiles::Get(const std::string& path, std::string& problem) {
    static std::map<std::string, Kept> kept;
    problem.clear();
    Stamp stamp;
    // The stamp is taken before the read: if the file changes in between, its data is kept under
    // the old stamp, and the next call notices the difference.
    if (!StampOf(path, stamp)) {
        kept.erase(path);
        problem = UNREADABLE;
        return nullptr;
    }
    // Ownership is shared, so data handed out earlier outlives a replaced entry.
    if (auto found = kept.find(path); found != kept.end() && found->second.stamp == stamp) return found->second.data;
    std::shared_ptr<const Json> data = Read(path, problem);
    if (data) kept[path] = {stamp, data};
    else kept.erase(path);
    return data;
}

} // namespace platform
