/*
 * Builds one set of service settings from two JSON files and keeps it for later callers. Current()
 * fills the cache through Load() when it is empty. Load() passes the resource file and then the
 * user's file through the same ReadInto(), so the later file wins key by key. Reload() only
 * empties the cache, and the files are read at the next Current().
 */
#include "platform/services/ServiceSettings.h"

#include "platform/core/Log.h"
#include "platform/data/FieldJson.h"
#include "platform/data/JsonText.h"
#include "platform/data/Resources.h"
#include "platform/prefs/Prefs.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace platform {
namespace {

std::optional<ServiceSettings>& Cached() {
    static std::optional<ServiceSettings> settings;
    return settings;
}

void ReadInto(ServiceSettings& settings, const std::string& text, const std::string& source) {
    Json json = ParseJsonText(text);
    if (!json.is_object()) {
        Log::Warning(source + ": expected an object of settings; ignored");
        return;
    }
    // A missing key or one that is not a string leaves the field as it was. A user file holding
    // just analyticsGameKey therefore keeps the other three values from the resource file.
    auto read = [&](const char* key, std::string& out) {
        auto it = json.find(key);
        if (it == json.end()) return;
        if (it->is_string()) out = it->get<std::string>();
        else Log::Warning(source + ": " + key + ": expected a text");
    };
    read("analyticsGameKey", settings.analyticsGameKey);
    read("analyticsSecretKey", settings.analyticsSecretKey);
    read("attributionAppToken", settings.attributionAppToken);
    read("sessionRecordingProjectKey", settings.sessionRecordingProjectKey);
}

ServiceSettings Load() {
    ServiceSettings settings;
    if (Resources* resources = Resources::CurrentOrNull()) {
        if (auto text = resources->LoadText("settings/services.json")) ReadInto(settings, *text, resources->DataDir() + "/settings/services.json");
    }
    // Set before the second read because that file's path is built from it.
    settings.userFolder = std::filesystem::path(Prefs::Current().FilePath()).parent_path().string();
    std::ifstream local(settings.userFolder + "/settings.json");
    if (local) {
        std::stringstream text;
        text << local.rdbuf();
        ReadInto(settings, text.str(), settings.userFolder + "/settings.json");
    }
    return settings;
}

} // namespace

const ServiceSettings& ServiceSettings::Current() {
    if (!Cached()) Cached() = Load();
    return *Cached();
}

// Ends the life of the value that Current() returned by reference, so callers must not keep that
// reference across this call.
void ServiceSettings::Reload() { Cached().reset(); }

std::string ServiceSettings::Masked(const std::string& secret) {
    if (secret.empty()) return "(not set)";
    std::string masked = "(";
    masked += std::to_string(secret.size());
    masked += " characters";
    // Eight characters give "(8 characters)"; the twelve of "abcdefghijkl" give "(12 characters,
    // ending ijkl)".
    if (secret.size() > 8) masked.append(", ending ").append(secret, secret.size() - 4, 4);  // short ones show nothing
    masked += ")";
    return masked;
}

} // namespace platform
