/*
 * Logs the cost of start-up once per process run. FrameBegins notes before each step which scene
 * is about to be drawn, and FrameShown reports after the first frame that is not the boot scene's,
 * then clears pending so that both do nothing from then on.
 */
#include "app/StartupReport.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <cmath>
#include <sys/resource.h>

namespace {

constexpr int BOOT_SCENE = 0;  // build index of the scene that only sets up the services

std::string Milliseconds(double seconds) { return std::to_string(std::lround(seconds * 1000)); }

} // namespace

void StartupReport::FrameBegins(const platform::Scene& active) {
    if (!pending) return;
    // Taken before the step, because a scene load during it would make the active scene differ
    // from the one drawn.
    drawsGame = active.BuildIndex() != BOOT_SCENE;
    sceneName = active.Name();
}

void StartupReport::FrameShown(long frame, const std::function<void()>& waitUntilDrawn) {
    if (!pending || !drawsGame) return;
    pending = false;
    waitUntilDrawn();
    const ProcessUse use = ProcessUseSoFar();
    platform::Log::Info("start-up: the first frame of " + sceneName + " (frame " + std::to_string(frame) + ") was shown after " +
                        Milliseconds(use.userSeconds + use.systemSeconds) + " ms of CPU (" + Milliseconds(use.userSeconds) +
                        " user, " + Milliseconds(use.systemSeconds) + " system), peak RSS " +
                        std::to_string(use.peakKilobytes / 1024) + " MiB");
}

StartupReport::ProcessUse StartupReport::ProcessUseSoFar() {
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    // Joins whole seconds and microseconds: 2 s and 500000 us give 2.5.
    const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return {seconds(self.ru_utime), seconds(self.ru_stime), self.ru_maxrss};
}
