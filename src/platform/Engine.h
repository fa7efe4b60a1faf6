#pragma once
// Everything one run of the game needs, built in order and torn down in reverse: the preference
// store, the resource store, input (state, event queue, scripted source), audio, haptics, and the
// runtime with its scene list. Tests build one with a temporary user folder, a fixed frame time
// and a seed, and drop it to tear everything down.
//
//   platform::Engine engine({.userDir = folder});
//   engine.StartScene(0);
//   engine.script.Click({270, 480});
//   for (int i = 0; i < 60; ++i) engine.runtime.StepFixed();
//
// At step 1 of every frame the engine pumps the script into the queue, begins the input frame,
// applies the queued events, and advances audio and haptics. Headless, audio goes to a
// SilentAudio (which keeps nothing of what played, however long the run) and haptics to NoHaptics; the windowed app installs the real backends with
// SetAudio and SetHaptics before the first scene, feeds SDL events into inputQueue between frames,
// and applies the cursor state after each. Clips load from data/audio/NAME.wav.
#include "platform/audio/AudioOutput.h"
#include "platform/core/Runtime.h"
#include "platform/data/Resources.h"
#include "platform/input/InputQueue.h"
#include "platform/input/InputState.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/Prefs.h"
#include "platform/haptics/HapticsDevice.h"

#include <string>

namespace platform {

struct EngineOptions {
    std::string dataDir = DefaultDataDir();  // the game's data: scenes, templates, assets, audio
    std::string userDir;                     // the player's files: preferences, analytics
    float fixedDeltaTime = 1.0f / 60.0f;
    uint64_t seed = 1;
    int screenWidth = 540;                   // pixels; a window reports its real size instead
    int screenHeight = 960;
    bool drawsPictures = true;               // false headless: textures keep their size, not their pixels

    static std::string DefaultDataDir();     // DataFolder::Default(): the built or installed data/
    static std::string DefaultUserDir();     // $XDG_DATA_HOME/lifespan, else ~/.local/share/lifespan
    static std::string UserDirOr(const std::string& chosen);  // `chosen`, or DefaultUserDir() if empty
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    // Loads a scene of the build list now (start-up); later loads go through SceneManager.
    bool StartScene(int buildIndex);
    bool StartScene(const std::string& name);

    void SetAudio(std::unique_ptr<AudioBackend> backend);  // before the first scene; null: silent
    void SetHaptics(std::unique_ptr<Haptics> backend);     // any time; null: NoHaptics

    const EngineOptions options;
    Prefs prefs;
    Resources resources;
    InputState input;        // what game code reads through platform::Input
    InputQueue inputQueue;   // sources push here between frames; drained at step 1
    ScriptedInput script;    // scripted events for tests and autoplay, pumped at step 1
    // Declared before the runtime so that sources destroyed with the scenes can still stop their voices.
    AudioOutput audio;       // audio.Backend() is the backend in use
    HapticsDevice haptics;   // haptics.Backend() likewise
    Runtime runtime;
    PhysicsWorld physics;    // trigger contacts, frame step 3

private:
    void ReadBuildList();
    void BeginFrame();
};

} // namespace platform
