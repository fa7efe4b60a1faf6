#pragma once
// The analytics service client, kept on the device: every progression and design event is
// appended as one JSON line to <user folder>/analytics/events.jsonl (time, session id, kind,
// status, levels or name, value). Past 1 MB the file moves to events.jsonl.1, replacing the
// older one, so the events never take more than 2 MB. In a browser they are entries of its local
// storage under the same names, 64 KB each. Nothing is sent anywhere.
#include <optional>
#include <string>

namespace platform {

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

class AnalyticsClient {
public:
    static void Initialize();  // takes the folder and keys from ServiceSettings; again = a new session
    static bool IsInitialized();
    static void ProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2);
    static void DesignEvent(const std::string& name, std::optional<float> value = std::nullopt);
    static std::string EventsFile();  // "" before Initialize
    static int InitializeCount();     // how often it was initialised in this process
};

} // namespace platform
