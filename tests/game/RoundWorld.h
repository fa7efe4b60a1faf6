#pragma once
// A headless world running the real game data from the boot scene to the start screen of the
// first round, with recording backends and the UI installed.
#include "game/GameController.h"
#include "screens/LevelView.h"
#include "support/TestSupport.h"

namespace testing_support {

struct RoundWorld : TestWorld {
    explicit RoundWorld(std::string dataDir = platform::EngineOptions::DefaultDataDir());
    LogCapture log;
    GameController& Hub() { return *GameController::Instance(); }
    LevelView* Hud();  // the in-run display, once the run starts
    // Steps until the condition holds or `seconds` of game time have passed; false on time-out.
    template <class Condition>
    bool StepUntil(Condition condition, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
};

} // namespace testing_support
