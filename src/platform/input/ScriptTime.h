#pragma once
// When a scripted input event is applied: at the next frame's input step, at the input step of a
// given frame (Time::FrameCount; the first frame is 1), or at the first frame whose unscaled time
// since start has reached a number of seconds. Unscaled, so that a paused game still gets input.
// A moment that has already passed applies at the next frame.
#include <cstdint>

namespace platform {

struct ScriptTime {
    enum class Kind { Now, Frame, Seconds };
    Kind kind = Kind::Now;
    uint64_t frame = 0;
    double seconds = 0;

    static constexpr ScriptTime Now() { return {}; }
    static constexpr ScriptTime AtFrame(uint64_t frame) { return {Kind::Frame, frame, 0}; }
    static constexpr ScriptTime AtSeconds(double seconds) { return {Kind::Seconds, 0, seconds}; }
};

} // namespace platform
