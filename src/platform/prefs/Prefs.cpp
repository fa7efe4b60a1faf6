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
#include "platform/data/JsonText.h"
#include "platform/prefs/BackgroundWriter.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;              // written with its keys in order
using ReadJson = nlohmann::ordered_json;  // read as the file has them
using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value>;
using BadValues = std::map<std::string, std::string>;  // key -> the value's JSON text

// Newest last; a vector rather than a linked chain so that stores may die in any order.
std::vector<Prefs*>& LiveStores() {
    static std::vector<Prefs*> stores;
    return stores;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

std::string ErrnoText() { return std::strerror(errno); }

fs::path FolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Returns 0, or the errno of the failing call.
int ReadAll(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[8192];
    ssize_t count = 0;
    while ((count = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        text.append(buffer, static_cast<size_t>(count));
    }
    const int error = count < 0 ? errno : 0;
    ::close(fd);
    return error;
}

std::optional<Value> ToValue(const ReadJson& json) {
    if (json.is_string()) return json.get<std::string>();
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

std::string JsonText(const ReadJson& json) { return json.dump(2, ' ', false, ReadJson::error_handler_t::replace); }

// Empty when the text is a JSON object, otherwise why it is not. The values it holds that are
// neither a 32-bit integer nor a string go to `bad`, as their JSON texts, and cost only their keys.
std::string ParseValues(const std::string& text, Values& values, BadValues& bad) {
    std::string problem;
    const ReadJson json = ParseJsonText(text, &problem);
    if (json.is_discarded()) return problem;
    if (!json.is_object()) return "is not a JSON object";
    for (const auto& entry : json.items()) {
        if (std::optional<Value> value = ToValue(entry.value())) values[entry.key()] = std::move(*value);
        else bad[entry.key()] = JsonText(entry.value());
    }
    return {};
}

// Bad values that could not be kept aside stay in the file, so that nothing is lost, until their
// key is set anew.
std::string Serialize(const Values& values, const BadValues& kept) {
    Json json = Json::object();
    for (const auto& [key, text] : kept) json[key] = Json::parse(text, nullptr, false);
    for (const auto& [key, value] : values) {
        std::visit([&json, &key](const auto& v) { json[key] = v; }, value);
    }
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// `base`, or `base-N` for the first N that names nothing yet: two set-asides within one second
// must not overwrite the first.
std::string UnusedPath(const std::string& base) {
    std::string candidate = base;
    std::error_code ec;
    for (int n = 1; fs::exists(fs::symlink_status(candidate, ec)); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

std::string AsidePath(const std::string& path, const char* kind) {
    return UnusedPath(path + "." + kind + "-" + std::to_string(std::time(nullptr)));
}

void MoveAside(const std::string& path, const std::string& problem) {
    const std::string broken = AsidePath(path, "broken");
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
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return "write: " + ErrnoText();
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return {};
}

// A new file only: nothing already there, not even a link, is written through. A file that
// could not be written whole is removed.
std::string WriteNewFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return "create " + Quoted(path) + ": " + ErrnoText();
    std::string failure = WriteAll(fd, bytes);
    if (failure.empty() && ::fsync(fd) != 0) failure = "fsync: " + ErrnoText();
    if (::close(fd) != 0 && failure.empty()) failure = "close: " + ErrnoText();
    if (!failure.empty()) ::unlink(path.c_str());
    return failure;
}

// The temporary file sits in the same folder so that the rename stays on one file system, where
// it swaps the old content for the new in one step. Its content reaches the disk before the
// rename, so a power failure leaves the old file or the new one, never a torn one. The folder is
// not synced: that would cost a second disk flush per change, and the file system commits the
// rename within seconds anyway. Whatever has the temporary's name (one left by a killed save, or
// a link planted there) is removed first, never written through.
std::string ReplaceAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(FolderOf(path), ec);
    if (ec) return "create folder " + Quoted(FolderOf(path).string()) + ": " + ec.message();
    const std::string temporary = path + ".tmp";
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return "remove " + Quoted(temporary) + ": " + ErrnoText();
    std::string failure = WriteNewFile(temporary, bytes);
    if (failure.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = "rename: " + ErrnoText();
        ::unlink(temporary.c_str());
    }
    return failure;
}

std::string KeyList(const BadValues& bad) {
    std::string list;
    for (const auto& entry : bad) {
        if (!list.empty()) list += ", ";
        list += Quoted(entry.first);
    }
    return list;
}

} // namespace

Prefs::Prefs(std::string filePath)
    : filePath_(std::move(filePath)),
      writer_(std::make_unique<BackgroundWriter>([path = filePath_](const std::string& text) { return ReplaceAtomically(path, text); })) {
    Load();
    LiveStores().push_back(this);
}

Prefs::~Prefs() {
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
    if (values_.erase(key) + keptBadValues_.erase(key) > 0) Save();
}

void Prefs::DeleteAll() {
    values_.clear();
    keptBadValues_.clear();
    Save();
}

const std::string& Prefs::FilePath() const { return filePath_; }

void Prefs::Load() {
    std::string text;
    const int error = ReadAll(filePath_, text);
    if (error == ENOENT) return;
    if (error != 0) {
        Log::Error("Prefs: could not read " + Quoted(filePath_) + ": " + std::strerror(error) +
                   "; starting empty");
        return;
    }
    Values loaded;
    BadValues bad;
    const std::string problem = ParseValues(text, loaded, bad);
    if (!problem.empty()) return MoveAside(filePath_, problem);
    values_ = std::move(loaded);
    if (!bad.empty()) SetAside(bad);
}

// Writes the bad values to a file of their own for a person to look at, then saves the store
// without them. Where that file cannot be made, they stay in the store's file instead.
void Prefs::SetAside(const std::map<std::string, std::string>& bad) {
    const std::string aside = AsidePath(filePath_, "bad-keys");
    ReadJson record = ReadJson::object();
    for (const auto& [key, text] : bad) record[key] = ReadJson::parse(text, nullptr, false);
    const std::string failure = WriteNewFile(aside, JsonText(record) + "\n");
    std::string what = "Prefs: " + Quoted(filePath_);
    what.append(": ").append(KeyList(bad)).append(" held neither a 32-bit integer nor a string");
    const std::string others = "the other " + std::to_string(values_.size()) + " keys";
    if (!failure.empty()) {
        keptBadValues_ = bad;
        Log::Error(what + " and could not be kept aside (" + failure + "); they stay in the file, " + others + " are loaded");
        return;
    }
    Log::Warning(what + "; kept them aside in " + Quoted(aside) + " and loaded " + others);
    Save();
}

void Prefs::Save() {
    Report(writer_->TakeChanges());
    writer_->Give(Serialize(values_, keptBadValues_));
}

void Prefs::Flush() { Report(writer_->Wait()); }

void Prefs::Report(const std::vector<std::string>& changes) const {
    for (const std::string& failure : changes) {
        if (failure.empty()) {
            Log::Info("Prefs: saving " + Quoted(filePath_) + " works again; every change is on disk");
        } else {
            Log::Error("Prefs: could not save " + Quoted(filePath_) + " (" + failure +
                       "); changes are kept in memory and saved once writing works again");
        }
    }
}

} // namespace platform
