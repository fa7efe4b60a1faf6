#pragma once
// Real frame time for the windowed loop. NextDelta gives the seconds since the previous frame
// began, clamped so that a stall (a breakpoint, a dragged window) cannot throw the game a
// huge step; Hold waits out the rest of a frame to keep the target frame rate.
#include <chrono>

class FrameClock {
public:
    static constexpr float MAX_DELTA = 0.1f;       // seconds
    static constexpr int FALLBACK_RATE = 60;       // frames per second without vsync or a target

    float NextDelta();  // at the start of each frame; the first frame gets 1/60 s
    // At the end of each frame. A positive target rate is held by sleeping; with none, vsync
    // paces the loop, or FALLBACK_RATE when there is no vsync.
    void Hold(int targetFrameRate, bool vsync) const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart;
    bool started = false;
};
