#pragma once
// The session-recording client, kept on the device: it is set up and started once with the
// project key (a setting, 40 lowercase hexadecimal characters). With SetVerbose(true) (the
// command line's --verbose) it logs that it did, with the key masked; otherwise it starts
// quietly. A missing or malformed key leaves recording off, with one line.
#include <string>

namespace platform {

class SessionRecorder {
public:
    static bool SetupAndStart(const std::string& projectKey);  // false when the key is unusable
    static bool Recording();
    static bool IsValidProjectKey(const std::string& key);
    static void SetVerbose(bool verbose);
};

} // namespace platform
