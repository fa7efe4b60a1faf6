#pragma once
// The test twin of the vibrator: records the type of every pulse sent, in order. Whether it has
// a vibrator is up to the test (true unless set), so both branches of a caller can be tested.
//
//   auto& haptics = world.RecordHaptics();   // installs one on the test world's engine
//   ...
//   EXPECT_EQ(haptics.pulses, (std::vector<HapticType>{HapticType::Success}));
#include "platform/haptics/Haptics.h"

#include <vector>

namespace platform {

class RecordingHaptics final : public Haptics {
public:
    bool HasVibrator() override { return hasVibrator; }

    bool hasVibrator = true;
    std::vector<HapticType> pulses;  // None is never sent, so it never appears here

protected:
    void Send(HapticType type, std::span<const HapticPulse>) override { pulses.push_back(type); }
};

} // namespace platform
