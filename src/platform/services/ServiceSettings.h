#pragma once
// Settings of the outside-service clients: keys and tokens are build settings kept in
// data/settings/services.json, which a player's own <user folder>/settings.json may override,
// never literals in code. They are read once, on first use, from the current resource store and
// preference store. Secrets are never logged in the clear: Masked() shows only their length and
// last four characters.
#include <string>

namespace platform {

struct ServiceSettings {
    std::string analyticsGameKey;
    std::string analyticsSecretKey;
    std::string attributionAppToken;
    std::string sessionRecordingProjectKey;
    std::string userFolder;  // where the local clients write (analytics/events.jsonl)

    static const ServiceSettings& Current();
    static void Reload();  // read the files again (tests, after the folders change)
    static std::string Masked(const std::string& secret);
};

} // namespace platform
