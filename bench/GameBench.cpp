// The round's costs headless: building the game scene, one flight frame, and whole rounds of the
// autoplay bot.
#include "game/Autoplay.h"
#include "game/GameController.h"
#include "game/Player.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/UiFrame.h"
#include "progression/UpgradeController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

namespace {

struct Game {
    std::string folder = (std::filesystem::temp_directory_path() / "lifespan-bench").string();
    platform::Engine engine{{platform::EngineOptions::DefaultDataDir(), folder}};
    Game() {
        platform::Log::SetStderrEnabled(false);
        platform::InstallUi(engine.runtime);
        engine.StartScene(0);
        for (int i = 0; i < 3; ++i) engine.runtime.StepFixed();
    }
    ~Game() { std::filesystem::remove_all(folder); }
};

void BuildTheGameScene(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.engine.runtime.LoadScene(1);
        game.engine.runtime.LoadPendingScene();
    }
}
BENCHMARK(BuildTheGameScene)->Unit(benchmark::kMillisecond);

void FlightFrame(benchmark::State& state) {
    Game game;
    Player& baby = *GameController::Instance()->player;
    baby.GetSceneObject().SetActive(true);
    baby.StartFlying(1);
    for (int i = 0; i < 20; ++i) game.engine.runtime.StepFixed();
    for (auto _ : state) {
        if (!baby.IsFlying()) {  // keep it in the air: back to the launch before it lands
            state.PauseTiming();
            baby.GetTransform().SetLocalPosition({0, 30, 100});
            baby.StartFlying(1);
            for (int i = 0; i < 10; ++i) game.engine.runtime.StepFixed();
            state.ResumeTiming();
        }
        game.engine.runtime.StepFixed();
    }
}
BENCHMARK(FlightFrame)->Unit(benchmark::kMicrosecond);

void AutoplayRounds(benchmark::State& state) {
    Game game;
    std::ostringstream out;
    Autoplay bot(game.engine.script, AutoplaySkill::Perfect, 1 << 30, 1);
    int rounds = 0;
    for (auto _ : state) {
        const int target = bot.RoundsPlayed() + 1;
        while (bot.RoundsPlayed() < target) {
            game.engine.runtime.StepFixed();
            bot.AfterFrame(out);
        }
        ++rounds;
    }
    state.counters["rounds_per_s"] = benchmark::Counter(rounds, benchmark::Counter::kIsRate);
}
BENCHMARK(AutoplayRounds)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

BENCHMARK_MAIN();
