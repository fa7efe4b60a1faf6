/*
 * Flattens a haptic pattern into the alternating on/off millisecond list that the browser's
 * vibrate call takes, after checking that the call exists.
 */
#include "platform/haptics/web/WebHaptics.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <vector>

namespace platform {
namespace {

EM_JS(int, lifespan_can_vibrate, (), { return typeof navigator !== "undefined" && typeof navigator.vibrate === "function"; });

} // namespace

bool WebHaptics::HasVibrator() { return lifespan_can_vibrate() != 0; }

void WebHaptics::Send(HapticType, std::span<const HapticPulse> pattern) {
    if (!HasVibrator()) return;
    std::vector<int> lengths;
    // Pulses of 20 and 40 ms with a 30 ms pause between become 20, 30, 40.
    for (const HapticPulse& pulse : pattern) {
        lengths.push_back(pulse.milliseconds);
        lengths.push_back(pulse.pauseAfter);
    }
    lengths.pop_back();  // a pause after the last pulse is nothing to the browser
    emscripten_vibrate_pattern(lengths.data(), static_cast<int>(lengths.size()));
}

} // namespace platform
