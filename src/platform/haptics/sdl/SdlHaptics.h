#pragma once
// The vibrator, through SDL's haptic API: the first haptic device that can rumble
// (SDL_HapticRumbleInit / SDL_HapticRumblePlay). A desktop usually has none; then HasVibrator is
// false and pulses go nowhere. The device is looked for anew whenever HasVibrator or Pulse is
// called, so one plugged in later is found. Patterns of several pulses play out over the
// following frames from Poll. The windowed app makes one with OpenSdlHaptics:
//
//   engine.SetHaptics(platform::OpenSdlHaptics());
#include "platform/haptics/Haptics.h"

#include <cstdint>
#include <memory>
#include <vector>

struct _SDL_Haptic;

namespace platform {

// Starts SDL's haptic subsystem (one log line if it cannot) and returns the backend; never null.
std::unique_ptr<Haptics> OpenSdlHaptics();

class SdlHaptics final : public Haptics {
public:
    explicit SdlHaptics(bool subsystemStarted);
    ~SdlHaptics() override;  // closes the device and SDL's haptic subsystem
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool HasVibrator() override;
    void Poll() override;

protected:
    void Send(HapticType type, std::span<const HapticPulse> pattern) override;

private:
    struct Scheduled {
        uint64_t dueTicks;  // SDL_GetTicks64 milliseconds
        HapticPulse pulse;
    };
    void Close();
    void Rumble(const HapticPulse& pulse);

    bool subsystemStarted;
    _SDL_Haptic* device = nullptr;
    std::vector<Scheduled> scheduled;
};

} // namespace platform
