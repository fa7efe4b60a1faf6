#pragma once
// Time of the current runtime, in seconds. Scaled values stop when the time scale is 0.
#include "platform/core/Runtime.h"

namespace platform {

struct Time {
    static float DeltaTime() { return Runtime::Current().deltaTime; }            // scaled frame time
    static float UnscaledDeltaTime() { return Runtime::Current().unscaledDeltaTime; }
    static float TimeSinceStart() { return static_cast<float>(Runtime::Current().time); }  // scaled
    static float TimeScale() { return Runtime::Current().timeScale; }
    static void SetTimeScale(float scale) { Runtime::Current().timeScale = scale; }
    static uint64_t FrameCount() { return Runtime::Current().frameCount; }
};

} // namespace platform
