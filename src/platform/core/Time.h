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

struct Application {
    static void SetTargetFrameRate(int fps) { Runtime::Current().targetFrameRate = fps; }
    static int TargetFrameRate() { return Runtime::Current().targetFrameRate; }
    static void Quit() { Runtime::Current().quitRequested = true; }  // the loop ends after this frame
    static const char* Version();
};

struct SceneManager {
    static bool LoadScene(int buildIndex) { return Runtime::Current().LoadScene(buildIndex); }
    static bool LoadScene(const std::string& name) { return Runtime::Current().LoadScene(name); }
    static Scene& GetActiveScene() { return Runtime::Current().ActiveScene(); }
    static Event<void(Scene&)>& SceneLoaded() { return Runtime::Current().sceneLoaded; }
};

} // namespace platform
