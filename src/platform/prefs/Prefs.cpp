/*
 * Keeps integer and string preferences in memory and mirrors them to a JSON file. The file is read
 * once, in the constructor; after that the getters read the map, while a change to it serializes
 * the whole map and hands the text to the background writer, which replaces the file through a
 * temporary one. Write failures come back as messages, logged by the next save or flush on the
 * calling thread. Live stores are listed so that Current() can return the newest.
 */
#include "platform/prefs/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/prefs/BackgroundWriter.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value>;

// Newest last; a vector rather than a linked chain so that stores may die in any order.
std::vector<Prefs*>& LiveStores() {
    // Made on first use, so a store built during static initialization finds the list ready.
    static std::vector<Prefs*> stores;
    return stores;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

std::string ErrnoText() { return std::strerror(errno); }

fs::path FolderOf(const std::string& path) {
    // A bare file name has no parent path, so 'prefs.json' gives '.', a folder that can be named
    // in calls and messages.
    fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Returns 0, or the errno of the failing call.
int ReadAll(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[8192];
    ssize_t count = 0;
    // A read may return fewer bytes than asked for, so only a count of 0 marks the end; an
    // interrupted call is repeated.
    while ((count = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        text.append(buffer, static_cast<size_t>(count));
    }
    // Taken before close, which may overwrite errno.
    const int error = count < 0 ? errno : 0;
    ::close(fd);
    return error;
}

std::optional<Value> ToValue(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    // The parser stores non-negative integers as unsigned, so 5 is handled here and -5 further
    // down; 2147483648 is one above the largest int and is refused.
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    if (!json.is_number_integer()) return std::nullopt;
    const auto number = json.get<std::int64_t>();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (!fits) return std::nullopt;
    return static_cast<int>(number);
}

// Empty when the text is a valid prefs file, otherwise why it is not.
std::string ParseValues(const std::string& text, Values& values) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return "not valid JSON";
    if (!json.is_object()) return "not a JSON object";
    for (const auto& entry : json.items()) {
        std::optional<Value> value = ToValue(entry.value());
        // One unsupported value, such as 1.5 or true, rejects the whole file: Load then drops the
        // entries parsed so far.
        if (!value) return "key '" + entry.key() + "' holds neither a 32-bit integer nor a string";
        values[entry.key()] = std::move(*value);
    }
    return {};
}

std::string Serialize(const Values& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) {
        std::visit([&json, &key](const auto& v) { json[key] = v; }, value);
    }
    // Bytes that are not valid UTF-8 are replaced, as the default handler would throw out of the
    // setter that is saving.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Two breakages within one second must not overwrite the first broken file.
std::string BrokenPathFor(const std::string& path) {
    const std::string base = path + ".broken-" + std::to_string(std::time(nullptr));
    std::string candidate = base;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as taken too. If the base
    // name and its '-1' are both in use, the result ends in '-2'.
    for (int n = 1; fs::exists(fs::symlink_status(candidate, ec)); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

void MoveAside(const std::string& path, const std::string& problem) {
    const std::string broken = BrokenPathFor(path);
    const std::string what = "Prefs: " + Quoted(path) + " is unreadable (" + problem + ")";
    if (::rename(path.c_str(), broken.c_str()) == 0) {
        Log::Warning(what + "; moved it to " + Quoted(broken) + " and starting empty");
        return;
    }
    const std::string reason = ErrnoText();
    Log::Error(what + " and could not be moved to " + Quoted(broken) + ": " + reason + "; starting empty");
}

// Each of the write helpers returns an empty string on success, otherwise what failed and why.
std::string WriteAll(int fd, std::string_view bytes) {
    // A write may take only part of the bytes: if 3 of 10 are written, the next round goes on with
    // the remaining 7.
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return "write: " + ErrnoText();
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return {};
}

std::string WriteDurably(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "open " + Quoted(path) + ": " + ErrnoText();
    std::string failure = WriteAll(fd, bytes);
    if (failure.empty() && ::fsync(fd) != 0) failure = "fsync: " + ErrnoText();
    // The file is closed even after a failure, and the first failure is the one kept, being
    // nearest the cause.
    if (::close(fd) != 0 && failure.empty()) failure = "close: " + ErrnoText();
    return failure;
}

// The temporary file sits in the same folder so that the rename stays on one file system, where
// it swaps the old content for the new in one step. Its content reaches the disk before the
// rename, so a power failure leaves the old file or the new one, never a torn one. The folder is
// not synced: that would cost a second disk flush per change, and the file system commits the
// rename within seconds anyway.
std::string ReplaceAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(FolderOf(path), ec);
    if (ec) return "create folder " + Quoted(FolderOf(path).string()) + ": " + ec.message();
    const std::string temporary = path + ".tmp";
    std::string failure = WriteDurably(temporary, bytes);
    if (failure.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = "rename: " + ErrnoText();
    }
    if (!failure.empty()) ::unlink(temporary.c_str());
    return failure;
}

} // namespace

// The write callback runs on the writer's thread and holds its own copy of the path, so it touches
// no member of the store.
Prefs::Prefs(std::string filePath)
    : filePath_(std::move(filePath)),
      writer_(std::make_unique<BackgroundWriter>([path = filePath_](const std::string& text) { return ReplaceAtomically(path, text); })) {
    Load();
    LiveStores().push_back(this);
}

Prefs::~Prefs() {
    // Waits so that a failure of the last write is still logged; the writer's destructor would
    // finish the write but report nothing.
    Flush();
    std::erase(LiveStores(), this);
}

Prefs& Prefs::Current() {
    if (LiveStores().empty()) {
        Log::Error("Prefs::Current(): no preference store is alive; create a platform::Prefs first");
        std::abort();
    }
    return *LiveStores().back();
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // Null when the key holds a string, so a value of the other type yields the default instead of
    // throwing.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Save();
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Save();
}

bool Prefs::HasKey(const std::string& key) const { return values_.contains(key); }

void Prefs::DeleteKey(const std::string& key) {
    // Removing an absent key changes nothing, so it costs no write.
    if (values_.erase(key) > 0) Save();
}

void Prefs::DeleteAll() {
    values_.clear();
    Save();
}

const std::string& Prefs::FilePath() const { return filePath_; }

void Prefs::Load() {
    std::string text;
    const int error = ReadAll(filePath_, text);
    // No file yet is the normal first start, so nothing is logged.
    if (error == ENOENT) return;
    if (error != 0) {
        Log::Error("Prefs: could not read " + Quoted(filePath_) + ": " + std::strerror(error) +
                   "; starting empty");
        return;
    }
    // Parsed into a map of its own, as ParseValues may fail after storing some entries.
    Values loaded;
    const std::string problem = ParseValues(text, loaded);
    if (problem.empty()) {
        values_ = std::move(loaded);
    } else {
        MoveAside(filePath_, problem);
    }
}

void Prefs::Save() {
    // Collects the failures of earlier writes without waiting for the one now running, whose
    // failure shows up at a later save or flush.
    Report(writer_->TakeFailures());
    writer_->Give(Serialize(values_));
}

void Prefs::Flush() { Report(writer_->Wait()); }

void Prefs::Report(const std::vector<std::string>& failures) const {
    for (const std::string& failure : failures) {
        Log::Error("Prefs: could not save " + Quoted(filePath_) + " (" + failure + "); the change is kept in memory only");
    }
}

} // namespace platform
