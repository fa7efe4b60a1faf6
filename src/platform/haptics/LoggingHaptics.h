#pragma once
// For `--haptics log` on a desktop: behaves as a device with a vibrator and writes one developer
// log line per pulse, naming the type ("haptics: LightImpact (1 pulse, 20 ms)").
#include "platform/haptics/Haptics.h"

namespace platform {

class LoggingHaptics final : public Haptics {
public:
    bool HasVibrator() override { return true; }

protected:
    void Send(HapticType type, std::span<const HapticPulse> pattern) override;
};

} // namespace platform
