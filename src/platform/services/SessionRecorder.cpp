/*
 * Guards the start of session recording with a check of the project key's form, and keeps the
 * outcome in a flag shared by the whole process. SetupAndStart() sets that flag, and Recording()
 * reports it. SetVerbose() must be called before SetupAndStart() for the start to be logged.
 */
#include "platform/services/SessionRecorder.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceSettings.h"

#include <algorithm>

namespace platform {
namespace {
bool recording = false;
bool verbose = false;
} // namespace

bool SessionRecorder::IsValidProjectKey(const std::string& key) {
    return key.size() == 40 && std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool SessionRecorder::SetupAndStart(const std::string& projectKey) {
    // Returns before the flag is written, so a refused key changes no state.
    if (!IsValidProjectKey(projectKey)) {
        Log::Warning("session recording: off, the project key setting is not 40 lowercase hexadecimal characters " +
                     ServiceSettings::Masked(projectKey));
        return false;
    }
    recording = true;
    if (verbose) Log::Info("session recording: started, project key " + ServiceSettings::Masked(projectKey));
    return true;
}

bool SessionRecorder::Recording() { return recording; }

void SessionRecorder::SetVerbose(bool value) { verbose = value; }

} // namespace platform
