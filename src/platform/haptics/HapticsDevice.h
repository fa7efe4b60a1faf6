#pragma once
// Owns the haptics backend of a run and makes it reachable from the game's vibration service:
//
//   platform::HapticsDevice::Current().Pulse(platform::HapticType::Success);
//
// The Engine holds one (NoHaptics by default; the app installs SdlHaptics or LoggingHaptics, tests
// RecordingHaptics). Devices nest like Resources: the newest live one is current. With none
// alive, Current() is a NoHaptics.
#include "platform/haptics/Haptics.h"

#include <memory>

namespace platform {

class HapticsDevice {
public:
    explicit HapticsDevice(std::unique_ptr<Haptics> backend);  // becomes current
    ~HapticsDevice();                                          // the previous device becomes current
    HapticsDevice(const HapticsDevice&) = delete;
    HapticsDevice& operator=(const HapticsDevice&) = delete;

    static Haptics& Current();
    Haptics& Backend() { return *backend; }
    void SetBackend(std::unique_ptr<Haptics> replacement);  // null installs NoHaptics

private:
    std::unique_ptr<Haptics> backend;
    HapticsDevice* previous = nullptr;
};

} // namespace platform
