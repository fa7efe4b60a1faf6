#pragma once
// No vibrator: headless runs and the default of the Engine. Pulses go nowhere.
#include "platform/haptics/Haptics.h"

namespace platform {

class NoHaptics final : public Haptics {
public:
    bool HasVibrator() override { return false; }

protected:
    void Send(HapticType, std::span<const HapticPulse>) override {}
};

} // namespace platform
