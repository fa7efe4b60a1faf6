#pragma once
// The running game as the benchmarks drive it: an engine on a scratch folder, the boot scene
// started, and helpers that press the start button and run a round up to the throw.
#include "game/GameController.h"
#include "game/Player.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/UiFrame.h"
#include "screens/LevelEndedView.h"
#include "screens/LevelView.h"
#include "screens/StartView.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

// Removed after the engine, whose preference store still writes its last save as it ends.
struct ScratchFolder {
    std::string path;
    ~ScratchFolder() { std::filesystem::remove_all(path); }
};

struct Game {
    ScratchFolder folder;
    platform::Engine engine;
    explicit Game(const std::filesystem::path& base = std::filesystem::temp_directory_path())
        : folder{(base / "lifespan-bench").string()}, engine({platform::EngineOptions::DefaultDataDir(), folder.path}) {
        platform::Log::SetStderrEnabled(false);
        platform::ServiceSettings::Reload();  // the settings outlive an engine: take this one's folder
        platform::InstallUi(engine.runtime);
        engine.StartScene(0);
        for (int i = 0; i < 3; ++i) engine.runtime.StepFixed();
    }
};

[[noreturn]] inline void Stop(const char* why) {
    std::fprintf(stderr, "bench: %s\n", why);
    std::abort();
}

// The first T under `object`, depth first, or nullptr.
template <class T>
T* FindIn(const platform::SceneObject& object) {
    if (T* found = object.GetComponent<T>()) return found;
    for (const auto& child : object.Children()) {
        if (T* found = FindIn<T>(*child)) return found;
    }
    return nullptr;
}

// The first T in the active scene or the persistent one (where the views live), or nullptr.
template <class T>
T* FindInGame(platform::Runtime& runtime) {
    for (const platform::Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()}) {
        for (const auto& root : scene->Roots()) {
            if (T* found = FindIn<T>(*root)) return found;
        }
    }
    return nullptr;
}

// Presses the start button as a player's press does, as soon as it answers: the start screen
// opens in the first frame and listens from its own first frame. The press closes the start
// screen and opens the HUD.
inline void PressStart(platform::Runtime& runtime) {
    for (int i = 0; i < 60 && !FindInGame<LevelView>(runtime); ++i) {
        if (StartView* view = FindInGame<StartView>(runtime)) view->startLevelButton->onClick.Invoke();
        if (!FindInGame<LevelView>(runtime)) runtime.StepFixed();
    }
    if (!FindInGame<LevelView>(runtime)) Stop("the start button did not start the run");
}

// A fresh round: at least `idleFrames` on the start screen, then the run started by the start
// button and the stretcher run down the ramp until it throws the baby (untapped, so the
// overshoot launches it). A flight that never starts would time the start screen instead.
inline Player& Launch(Game& game, int idleFrames) {
    platform::Runtime& runtime = game.engine.runtime;
    runtime.LoadScene(1);
    runtime.LoadPendingScene();
    for (int i = 0; i < idleFrames; ++i) runtime.StepFixed();
    PressStart(runtime);
    Player& baby = *GameController::Instance()->player;
    for (int i = 0; i < 60 * 60 && !baby.IsFlying(); ++i) runtime.StepFixed();
    if (!baby.IsFlying()) Stop("the stretcher did not throw the baby");
    return baby;
}

// A round from its start up to the reward screen, two seconds after it opened (its entrance has
// eased in), as it waits for the claim.
inline void ReachRewardScreen(Game& game) {
    Launch(game, 0);
    platform::Runtime& runtime = game.engine.runtime;
    for (int i = 0; i < 120 * 60 && !FindInGame<LevelEndedView>(runtime); ++i) runtime.StepFixed();
    if (!FindInGame<LevelEndedView>(runtime)) Stop("the reward screen did not open");
    for (int i = 0; i < 2 * 60; ++i) runtime.StepFixed();
}

} // namespace bench
