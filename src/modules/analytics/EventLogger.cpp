/*
 * Writes each event to the developer log and then passes it to the analytics client. The three
 * level functions differ only in their log word and status, and share one helper that pads the
 * number once for both uses. Custom events take a separate path, with a value that may be absent.
 */
#include "modules/analytics/EventLogger.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/AnalyticsClient.h"

#include <cstdlib>
#include <sstream>

using platform::ProgressionStatus;

namespace {

void LogLevel(const char* what, ProgressionStatus status, int levelNumber) {
    // A fixed width makes text order match number order for levels from 0 to 99999.
    const std::string level = EventLogger::PadNumber(levelNumber, 5);
    platform::Log::Info(std::string("GameAnalytics_") + what + ": " + level);
    platform::AnalyticsClient::ProgressionEvent(status, platform::Application::Version(), level);
}

// The shortest text that reads back as the same float, with a point as decimal separator.
std::string FloatText(float value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // Nine significant digits are enough for a 32-bit float to survive the trip through text: 0.1f
    // is written as 0.100000001.
    text.precision(9);
    text << value;
    return text.str();
}

} // namespace

std::string EventLogger::PadNumber(int number, int digits) {
    // Widened before the sign is dropped, because the smallest int has no positive counterpart in
    // int.
    std::string magnitude = std::to_string(std::llabs(static_cast<long long>(number)));
    // The width counts digits without the sign: -42 at width 5 gives "-00042". Longer numbers are
    // not cut, so 123456 stays whole.
    if (static_cast<int>(magnitude.size()) < digits) magnitude.insert(0, digits - magnitude.size(), '0');
    return (number < 0 ? "-" : "") + magnitude;
}

void EventLogger::LogLevelStarted(int levelNumber) { LogLevel("LogLevelStarted", ProgressionStatus::Start, levelNumber); }
void EventLogger::LogLevelFailed(int levelNumber) { LogLevel("LogLevelFailed", ProgressionStatus::Fail, levelNumber); }
void EventLogger::LogLevelCompleted(int levelNumber) { LogLevel("LogLevelCompleted", ProgressionStatus::Complete, levelNumber); }

void EventLogger::logCustomEvent(const std::string& eventName, std::optional<float> eventValue) {
    // Tests for presence, not for zero, so a value of 0 is still logged as a value.
    if (eventValue) {
        platform::Log::Info("GameAnalytics_logCustomEvent: " + eventName + " Value: " + FloatText(*eventValue));
    } else {
        platform::Log::Info("GameAnalytics_logCustomEvent: " + eventName);
    }
    platform::AnalyticsClient::DesignEvent(eventName, eventValue);
}
