#pragma once
// A headless world for tween tests: a runtime at a fixed frame time with one behaviour to host
// routines, already one frame in so that the frame time is set when a test starts a routine
// (as it is in the game), and a recorder for the values a lerp function receives.
#include "platform/core/Routine.h"
#include "platform/core/Runtime.h"
#include "toolkit/TweenHost.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tween_test {

class TweenWorld {
public:
    explicit TweenWorld(float frameTime = 1.0f / 60.0f);

    platform::RoutineHandle Start(platform::Routine routine) { return host.StartRoutine(std::move(routine)); }
    void Step(int frames = 1);
    // Steps until no routine runs, at most `limit` frames; returns the frames stepped.
    int StepUntilIdle(int limit = 10000);
    size_t Running() const { return runtime.routines.RunningCount(); }

    // A lerp function that appends each value it receives to `values`.
    std::function<void(float)> Record();
    platform::Transform& NewTransform(const char* name);

    platform::Runtime runtime;
    TweenHost& host;
    std::vector<float> values;
};

} // namespace tween_test
