/*
 * Measures the time between frames and holds each frame to the target rate. NextDelta records the
 * frame's start and Hold sleeps until one period after it, so NextDelta has to come first.
 */
#include "app/FrameClock.h"

#include <algorithm>
#include <thread>

float FrameClock::NextDelta() {
    const Clock::time_point now = Clock::now();
    const float elapsed = started ? std::chrono::duration<float>(now - frameStart).count() : 1.0f / FALLBACK_RATE;
    frameStart = now;
    started = true;
    // After a long pause the game advances by MAX_DELTA at most.
    return std::clamp(elapsed, 0.0f, MAX_DELTA);
}

void FrameClock::Hold(int targetFrameRate) const {
    const int rate = targetFrameRate > 0 ? targetFrameRate : FALLBACK_RATE;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    std::this_thread::sleep_until(frameStart + period);
}
