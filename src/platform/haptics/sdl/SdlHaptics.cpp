/*
 * Plays patterns through SDL's simple rumble, which knows one strength and length at a time. Send
 * turns a pattern into due times, and Poll, called each frame, starts the pulses whose time has
 * come. HasVibrator opens the device on demand and drops it when none is left.
 */
#include "platform/haptics/sdl/SdlHaptics.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace platform {

std::unique_ptr<Haptics> OpenSdlHaptics() {
    const bool started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!started) Log::Warning(std::string("haptics: SDL's haptic subsystem did not start (") + SDL_GetError() + "); no vibration");
    return std::make_unique<SdlHaptics>(started);
}

SdlHaptics::SdlHaptics(bool started) : subsystemStarted(started) {}

SdlHaptics::~SdlHaptics() {
    // The device has to be closed before its subsystem is shut down.
    Close();
    if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Close() {
    if (device) SDL_HapticClose(device);
    device = nullptr;
    scheduled.clear();
}

bool SdlHaptics::HasVibrator() {
    if (!subsystemStarted) return false;
    if (SDL_NumHaptics() <= 0) {
        Close();  // the device went away
        return false;
    }
    if (device) return true;
    device = SDL_HapticOpen(0);
    // A device that cannot rumble is closed again, so a non-null device is always ready for
    // Rumble.
    if (device && (!SDL_HapticRumbleSupported(device) || SDL_HapticRumbleInit(device) != 0)) {
        SDL_HapticClose(device);
        device = nullptr;
    }
    return device != nullptr;
}

void SdlHaptics::Send(HapticType, std::span<const HapticPulse> pattern) {
    if (!HasVibrator()) return;
    uint64_t due = SDL_GetTicks64();
    scheduled.clear();  // a new pulse replaces what is left of the previous pattern
    for (const HapticPulse& pulse : pattern) {
        scheduled.push_back({due, pulse});
        // If Success is sent at tick 1000, its pulses are due at 1000 and 1090.
        due += static_cast<uint64_t>(pulse.milliseconds + pulse.pauseAfter);
    }
    // Starts the first pulse now instead of at the next frame.
    Poll();
}

void SdlHaptics::Poll() {
    if (scheduled.empty() || !device) return;
    const uint64_t now = SDL_GetTicks64();
    while (!scheduled.empty() && scheduled.front().dueTicks <= now) {
        Rumble(scheduled.front().pulse);
        scheduled.erase(scheduled.begin());
    }
}

void SdlHaptics::Rumble(const HapticPulse& pulse) {
    if (SDL_HapticRumblePlay(device, std::clamp(pulse.strength, 0.0f, 1.0f), static_cast<Uint32>(pulse.milliseconds)) != 0) {
        Log::Warning(std::string("haptics: rumble failed (") + SDL_GetError() + ")");
    }
}

} // namespace platform
