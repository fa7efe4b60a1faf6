#pragma once
// What a player waits through before the game shows: under --verbose, one line with the CPU time
// the process has spent, all its threads since exec, once the first frame of the first scene
// after the boot scene is on the screen (the start screen, in a normal start).
#include <functional>
#include <string>

namespace platform {
class Scene;
}

class StartupReport {
public:
    explicit StartupReport(bool enabled) : pending(enabled) {}

    // Before each frame's step: the scene the frame draws (a load it asks for comes after).
    void FrameBegins(const platform::Scene& active);
    // Once the frame is shown. `waitUntilDrawn` finishes it (the GPU may still be drawing) before
    // the clock is read, on the reported frame alone.
    void FrameShown(long frame, const std::function<void()>& waitUntilDrawn);

    struct ProcessUse {
        double userSeconds = 0, systemSeconds = 0;  // of every thread since exec
        long peakKilobytes = 0;                     // resident
    };
    static ProcessUse ProcessUseSoFar();

private:
    bool pending;
    bool drawsGame = false;  // this frame draws a scene other than the boot scene
    std::string sceneName;
};
