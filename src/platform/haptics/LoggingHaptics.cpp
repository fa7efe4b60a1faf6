/*
 * Sums up a pattern as one log line instead of playing it.
 */
#include "platform/haptics/LoggingHaptics.h"

#include "platform/core/Log.h"

#include <string>

namespace platform {

void LoggingHaptics::Send(HapticType type, std::span<const HapticPulse> pattern) {
    int milliseconds = 0;
    // Rests count towards the total: Warning gives 40 + 80 + 40 + 0 = 160 ms.
    for (const HapticPulse& pulse : pattern) milliseconds += pulse.milliseconds + pulse.pauseAfter;
    const std::string pulses = pattern.size() == 1 ? "1 pulse" : std::to_string(pattern.size()) + " pulses";
    Log::Info("haptics: " + std::string(HapticTypeName(type)) + " (" + pulses + ", " + std::to_string(milliseconds) + " ms)");
}

} // namespace platform
