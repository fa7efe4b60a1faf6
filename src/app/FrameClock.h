#pragma once
// Real frame time for the windowed loop. NextDelta gives the seconds since the previous frame
// began, clamped so that a stall (a breakpoint, a dragged window) cannot throw the game a
// huge step; Hold waits out the rest of a frame to keep the target frame rate.
#include <chrono>

class FrameClock {
public:
    static constexpr float MAX_DELTA = 0.1f;       // seconds
    static constexpr int FALLBACK_RATE = 60;       // frames per second when the game sets no target

    float NextDelta();  // at the start of each frame; the first frame gets 1/60 s
    // At the end of each frame: sleeps out the rest of 1 / targetFrameRate seconds, or of
    // 1 / FALLBACK_RATE when the target is not positive. Vsync alone is not trusted to pace the
    // loop: some drivers (SDL's offscreen one) report it and never wait.
    void Hold(int targetFrameRate) const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart;
    bool started = false;
};
