#pragma once
// The session-recording client, kept on the device: it is set up and started once with the
// project key (a setting, 40 lowercase hexadecimal characters) and logs that it did, with the key
// masked. A missing or malformed key leaves recording off, with one line.
#include <string>

namespace platform {

class SessionRecorder {
public:
    static bool SetupAndStart(const std::string& projectKey);  // false when the key is unusable
    static bool Recording();
    static bool IsValidProjectKey(const std::string& key);
};

} // namespace platform
