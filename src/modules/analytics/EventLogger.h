#pragma once
// The game's single place for sending analytics events. Every send also writes a developer log
// line. Level numbers are written with at least five digits ("00042").
#include <optional>
#include <string>

class EventLogger {
public:
    static void LogLevelStarted(int levelNumber);
    static void LogLevelFailed(int levelNumber);
    static void LogLevelCompleted(int levelNumber);
    static void logCustomEvent(const std::string& eventName, std::optional<float> eventValue = std::nullopt);

    static std::string PadNumber(int number, int digits);  // "00042"; a minus sign stays in front
};
