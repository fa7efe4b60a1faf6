#pragma once
// Everything one run of the game needs, built in order and torn down in reverse: the preference
// store, the resource store, the runtime with its scene list. Tests build one with a temporary
// user folder, a fixed frame time and a seed, and drop it to tear everything down.
//
//   platform::Engine engine({.userDir = folder});
//   engine.StartScene(0);
//   for (int i = 0; i < 60; ++i) engine.runtime.StepFixed();
#include "platform/core/Runtime.h"
#include "platform/data/Resources.h"
#include "platform/prefs/Prefs.h"

#include <string>

namespace platform {

struct EngineOptions {
    std::string dataDir = DefaultDataDir();  // the game's data: scenes, templates, assets, audio
    std::string userDir;                     // the player's files: preferences, analytics
    float fixedDeltaTime = 1.0f / 60.0f;
    uint64_t seed = 1;
    int screenWidth = 540;                   // pixels; a window reports its real size instead
    int screenHeight = 960;

    static std::string DefaultDataDir();     // LIFESPAN_DATA_DIR if set, else the source tree's data/
    static std::string DefaultUserDir();     // $XDG_DATA_HOME/lifespan, else ~/.local/share/lifespan
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    // Loads a scene of the build list now (start-up); later loads go through SceneManager.
    bool StartScene(int buildIndex);
    bool StartScene(const std::string& name);

    const EngineOptions options;
    Prefs prefs;
    Resources resources;
    Runtime runtime;

private:
    void ReadBuildList();
};

} // namespace platform
