/*
 * Hands out parsed JSON files from a map that lives as long as the program and is shared by all
 * callers. Get compares the file's present size and write time with those stored beside the data,
 * and parses again only when they differ.
 */
#include "platform/data/ParsedJsonFiles.h"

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

bool StampOf(const std::string& path, Stamp& stamp) {
    std::error_code error;
    stamp.written = fs::last_write_time(path, error);
    if (error) return false;
    stamp.size = fs::file_size(path, error);
    return !error;
}

std::shared_ptr<const Json> Read(const std::string& path, ParsedJsonFiles::Problem& problem) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        problem = ParsedJsonFiles::Problem::Unreadable;
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = std::make_shared<Json>(Json::parse(text.str(), nullptr, false));
    if (parsed->is_discarded()) {
        problem = ParsedJsonFiles::Problem::NotJson;
        return nullptr;
    }
    return parsed;
}

} // namespace

std::shared_ptr<const Json> ParsedJsonFiles::Get(const std::string& path, Problem& problem) {
    static std::map<std::string, Kept> kept;
    problem = Problem::None;
    Stamp stamp;
    // The stamp is taken before the file is read. If the file changes during the read, the stored
    // stamp is the older one, so the next call sees a difference and reads again.
    if (!StampOf(path, stamp)) {
        kept.erase(path);
        problem = Problem::Unreadable;
        return nullptr;
    }
    if (auto found = kept.find(path); found != kept.end() && found->second.stamp == stamp) return found->second.data;
    std::shared_ptr<const Json> data = Read(path, problem);
    if (data) kept[path] = {stamp, data};
    else kept.erase(path);
    // Shared ownership lets a caller go on using this data after a later call has replaced the
    // entry.
    return data;
}

} // namespace platform
