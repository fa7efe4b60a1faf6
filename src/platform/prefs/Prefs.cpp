#include "platform/prefs/Prefs.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/data/JsonText.h"
#include "platform/prefs/BackgroundWriter.h"
#include "platform/prefs/StoredText.h"

namespace platform {
namespace {

using Json = nlohmann::json;              // written with its keys in order
using ReadJson = nlohmann::ordered_json;  // read as the file has them
using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using BadValues = std::map<std::string, std::string>;  // key -> the value's JSON text

// Newest last; a vector rather than a linked chain so that stores may die in any order.
std::vector<Prefs*>& LiveStores() {
    // Made on first use, so a store built during static initialization finds the list ready.
    static std::vector<Prefs*> stores;
    return stores;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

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
        std::visit([&json, &key = key](const auto& v) { json[key] = v; }, value);
    }
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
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
      writer_(std::make_unique<BackgroundWriter>([path = filePath_](const std::string& text) { return StoredText::Replace(path, text); })) {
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

int Prefs::GetInt(std::string_view key, int defaultValue) const {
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

bool Prefs::HasKey(std::string_view key) const { return values_.contains(key); }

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
    const int error = StoredText::Read(filePath_, text);
    if (error == ENOENT) return;
    if (error != 0) {
        Log::Error("Prefs: could not read " + Quoted(filePath_) + ": " + std::strerror(error) +
                   "; starting empty");
        return;
    }
    Values loaded;
    BadValues bad;
    const std::string problem = ParseValues(text, loaded, bad);
    if (!problem.empty()) return StoredText::MoveAside(filePath_, problem);
    values_ = std::move(loaded);
    if (!bad.empty()) SetAside(bad);
}

// Writes the bad values to a file of their own for a person to look at, then saves the store
// without them. Where that file cannot be made, they stay in the store's file instead.
void Prefs::SetAside(const std::map<std::string, std::string>& bad) {
    const std::string aside = StoredText::AsidePath(filePath_, "bad-keys");
    ReadJson record = ReadJson::object();
    for (const auto& [key, text] : bad) record[key] = ReadJson::parse(text, nullptr, false);
    const std::string failure = StoredText::WriteNew(aside, JsonText(record) + "\n");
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
