#pragma once
// The vibrator of a phone's browser, through navigator.vibrate: a pattern goes out as one call
// of alternating pulse and pause lengths (the browser has no strength). A browser without the
// call reports no vibrator, and the game behaves as on a device without one.
//
//   engine.SetHaptics(std::make_unique<platform::WebHaptics>());
#include "platform/haptics/Haptics.h"

namespace platform {

class WebHaptics final : public Haptics {
public:
    bool HasVibrator() override;

protected:
    void Send(HapticType type, std::span<const HapticPulse> pattern) override;
};

} // namespace platform
