// The round's costs headless: building the game scene, one flight frame, and whole rounds of the
// autoplay bot.
#include "BenchGame.h"
#include "app/Autoplay.h"
#include "platform/render2d/Draw2D.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/SceneRenderer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::Game;
using bench::Launch;

// Out of line, so that an instruction counter can be told to count inside it alone
// (valgrind --tool=callgrind --toggle-collect='*LoadTheGameScene*').
[[gnu::noinline]] void LoadTheGameScene(Game& game) {
    game.engine.runtime.LoadScene(1);
    game.engine.runtime.LoadPendingScene();
}

// The first load reads the files; the loads timed find them read, as every round's does.
void BuildTheGameScene(benchmark::State& state) {
    Game game;
    LoadTheGameScene(game);
    for (auto _ : state) LoadTheGameScene(game);
}
BENCHMARK(BuildTheGameScene)->Unit(benchmark::kMillisecond);

// Writes a buffer larger than the last cache level, so that what a load touches comes from memory.
void EvictCaches() {
    static std::vector<unsigned char> buffer(64u << 20);
    for (size_t i = 0; i < buffer.size(); i += 64) ++buffer[i];
    benchmark::DoNotOptimize(buffer.data());
}

// The load as a round meets it: the previous round's objects were made a round's frames ago.
void BuildTheGameSceneCold(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        state.PauseTiming();
        EvictCaches();
        state.ResumeTiming();
        game.engine.runtime.LoadScene(1);
        game.engine.runtime.LoadPendingScene();
    }
}
BENCHMARK(BuildTheGameSceneCold)->Unit(benchmark::kMillisecond);

// One timed frame in the air; a baby that came down is first thrown again from high up, untimed.
void StepInTheAir(Game& game, Player& baby, benchmark::State& state) {
    if (!baby.IsFlying()) {
        state.PauseTiming();
        baby.GetTransform().SetLocalPosition({0, 30, 100});
        baby.StartFlying(1);
        for (int i = 0; i < 10; ++i) game.engine.runtime.StepFixed();
        state.ResumeTiming();
    }
    game.engine.runtime.StepFixed();
}

// A made-up worst case, not a state of the game: the baby thrown by code with the start screen
// still up and the camera at its start, which sees the whole crowd walk for as long as it runs.
void FlightFrame(benchmark::State& state) {
    Game game;
    Player& baby = *GameController::Instance()->player;
    baby.GetSceneObject().SetActive(true);
    baby.StartFlying(1);
    for (int i = 0; i < 20; ++i) game.engine.runtime.StepFixed();
    for (auto _ : state) StepInTheAir(game, baby, state);
}
// The whole process's time, as a landing saves, and the preference store saves on its own thread.
BENCHMARK(FlightFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Every frame of real flights, from the throw until the baby comes to rest, each flown in a
// fresh round made untimed after `range(0)` seconds on the start screen: 0 is a round started at
// once, 70 one started when the crowd is at its largest (a walk across takes about a minute).
void LaunchedFlightFrame(benchmark::State& state) {
    Game game;
    const int idleFrames = static_cast<int>(state.range(0)) * 60;
    Player* baby = nullptr;
    for (auto _ : state) {
        if (!baby || !baby->IsFlying()) {
            state.PauseTiming();
            baby = &Launch(game, idleFrames);
            state.ResumeTiming();
        }
        game.engine.runtime.StepFixed();
    }
}
BENCHMARK(LaunchedFlightFrame)->ArgName("idle_s")->Arg(0)->Arg(70)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The first second of a flight as the game flies it, with the crowd by the ramp in view: ten
// seconds on the start screen let the walkers come in first. Each second is flown from a fresh
// round made untimed.
void FlightFrameByTheCrowd(benchmark::State& state) {
    Game game;
    int framesLeft = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            Launch(game, 10 * 60);
            framesLeft = 60;
            state.ResumeTiming();
        }
        game.engine.runtime.StepFixed();
        --framesLeft;
    }
}
BENCHMARK(FlightFrameByTheCrowd)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Whole rounds of the bot from a fresh start. The first 60 take a new player from a throw of
// 200 m to flights of 5 km; 240 run the whole progression, most of it at the farthest flight
// (8.4 km, half a minute a round), during which the crowd fills up.
void PlayRounds(benchmark::State& state, Game& game) {
    std::ostringstream out;
    Autoplay bot(game.engine.script, AutoplaySkill::Perfect, 1 << 30, 1);
    int rounds = 0;
    long frames = 0;
    for (auto _ : state) {
        const int target = bot.RoundsPlayed() + 1;
        while (bot.RoundsPlayed() < target) {
            game.engine.runtime.StepFixed();
            bot.AfterFrame(out);
            ++frames;
        }
        ++rounds;
    }
    state.counters["rounds_per_s"] = benchmark::Counter(rounds, benchmark::Counter::kIsRate);
    state.counters["frames_per_round"] = static_cast<double>(frames) / rounds;
}

void AutoplayRounds(benchmark::State& state) {
    Game game;
    PlayRounds(state, game);
}
// The whole process's time: its saves run on the preference store's own thread.
BENCHMARK(AutoplayRounds)->Unit(benchmark::kMillisecond)->Iterations(60)->MeasureProcessCPUTime();
BENCHMARK(AutoplayRounds)->Unit(benchmark::kMillisecond)->Iterations(240)->MeasureProcessCPUTime();

// The same rounds with the saves kept in memory (tmpfs): each round saves three or four times,
// and on a slow disk each save's flush and rename cost more than the rest of a round's frames,
// so this shows what the game's own work allows apart from the disk.
void AutoplayRoundsSavingInMemory(benchmark::State& state) {
    const std::filesystem::path memory = "/dev/shm";
    if (!std::filesystem::is_directory(memory)) {
        state.SkipWithError("no /dev/shm on this machine");
        return;
    }
    Game game(memory);
    PlayRounds(state, game);
}
BENCHMARK(AutoplayRoundsSavingInMemory)->Unit(benchmark::kMillisecond)->Iterations(60)->MeasureProcessCPUTime();
BENCHMARK(AutoplayRoundsSavingInMemory)->Unit(benchmark::kMillisecond)->Iterations(240)->MeasureProcessCPUTime();

// Every object of the running game, templates aside: the active and the persistent scene trees.
size_t CountObjects(const platform::SceneObject& object) {
    size_t count = 1;
    for (const auto& child : object.Children()) count += CountObjects(*child);
    return count;
}

size_t LiveObjects(platform::Runtime& runtime) {
    size_t count = 0;
    for (const platform::Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()}) {
        for (const auto& root : scene->Roots()) count += CountObjects(*root);
    }
    return count;
}

double ResidentMegabytes() {
    long totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Counters named by the game minute, zero-padded so that they sort in time order.
void RecordFootprint(benchmark::State& state, int minute, platform::Runtime& runtime) {
    std::string when = minute < 10 ? "_min0" : "_min";
    when += std::to_string(minute);
    state.counters["objects" + when] = static_cast<double>(LiveObjects(runtime));
    state.counters["rss_mb" + when] = ResidentMegabytes();
}

// Half an hour on the start screen, drawn as the headless game draws (null device, UI overlay):
// the crowd walks in and out all the time, so the object count and the memory must stay flat
// once the first walkers have crossed (a walk takes about a minute).
void IdleHalfHour(benchmark::State& state) {
    constexpr int FRAMES_PER_MINUTE = 60 * 60;
    Game game;
    platform::NullRenderDevice device;
    platform::SceneRenderer renderer(device);
    platform::Draw2D overlay;
    game.engine.runtime.render = [&renderer] { renderer.RenderFrame(); };
    renderer.drawOverlay = [&overlay] { platform::DrawUi(overlay); };
    for (auto _ : state) {
        RecordFootprint(state, 0, game.engine.runtime);
        for (int minute = 1; minute <= 30; ++minute) {
            for (int i = 0; i < FRAMES_PER_MINUTE; ++i) game.engine.runtime.StepFixed();
            if (minute == 2 || minute % 10 == 0) RecordFootprint(state, minute, game.engine.runtime);
        }
    }
    game.engine.runtime.render = nullptr;
}
BENCHMARK(IdleHalfHour)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
