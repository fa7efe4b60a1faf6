#pragma once
// The running program as game code sees it: the frame rate it aims for, quitting, the version.
#include "platform/core/Runtime.h"

namespace platform {

struct Application {
    static void SetTargetFrameRate(int fps) { Runtime::Current().targetFrameRate = fps; }
    static int TargetFrameRate() { return Runtime::Current().targetFrameRate; }
    static void Quit() { Runtime::Current().quitRequested = true; }  // the loop ends after this frame
    static const char* Version();
};

} // namespace platform
