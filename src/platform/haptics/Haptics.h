#pragma once
// Vibration: the kinds of pulse the game asks for, and the interface of the backends that send
// them (SdlHaptics on a device, LoggingHaptics for `--haptics log`, RecordingHaptics in tests,
// NoHaptics). The game's vibration service reaches the run's backend through
// HapticsDevice::Current():
//
//   if (HapticsDevice::Current().HasVibrator()) HapticsDevice::Current().Pulse(HapticType::LightImpact);
//
// Each type maps to a fixed pattern of pulses (strength and length); None sends nothing.
#include "platform/data/Field.h"

#include <span>
#include <string_view>

namespace platform {

enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

template <>
struct EnumNames<HapticType> {
    static const std::vector<EnumName>* Get();
};

std::string_view HapticTypeName(HapticType type);  // "None" for values outside the list

struct HapticPulse {
    float strength;    // 0..1 of the motor's force
    int milliseconds;  // length of the pulse
    int pauseAfter;    // milliseconds of rest before the next pulse of the pattern
};

class Haptics {
public:
    virtual ~Haptics() = default;

    virtual bool HasVibrator() = 0;  // asked anew at each call: a device may come and go
    void Pulse(HapticType type);     // sends the type's pattern; nothing for None; a warning for unknown values
    virtual void Poll() {}           // step 1 of each frame, for backends that play patterns over time

    static std::span<const HapticPulse> PatternOf(HapticType type);  // empty for None and unknown values

protected:
    virtual void Send(HapticType type, std::span<const HapticPulse> pattern) = 0;  // never called with an empty pattern
};

} // namespace platform
