// Frames of the running game as the headless game draws them (null device, the UI in its 2D list,
// the 2D list cut into the GL backend's batches) on the start screen with the crowd walking, in
// flight and on the reward screen. Counters: heap allocations per steady frame (this program
// replaces operator new to count them, on the frame loop's thread only), how many steady frames
// allocated at all, the most a walker's spawn or end made, the most a frame of a round's moment
// made (a ground contact or the carriage's catch; the end of the round, with its save and its
// analytics event) and how many such frames there were, and the most draw calls a frame made
// (3D draws plus 2D batches: what the GL backends would issue).
#include "BenchGame.h"
#include "platform/render2d/Draw2D.h"
#include "platform/render2d/Draw2DMesh.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/SceneRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace {

thread_local bool countingHere = false;
long allocations = 0;  // touched by the counting thread only

void* Allocate(std::size_t size) {
    if (countingHere) ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (countingHere) ++allocations;
    const std::size_t align = static_cast<std::size_t>(alignment);
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace {

using bench::Game;

// The game with the headless app's drawing: the scene through the null device, the UI into a 2D
// list. Counting draw calls, the list is cut into batches as the GL 2D backend cuts it, outside
// the frame.
struct DrawnGame : Game {
    platform::NullRenderDevice device;
    platform::SceneRenderer renderer{device};
    platform::Draw2D overlay;
    platform::Draw2DMesh batches{platform::FontSet::Shared()};
    DrawnGame() {
        engine.runtime.render = [this] { renderer.RenderFrame(); };
        renderer.drawOverlay = [this] { platform::DrawUi(overlay); };
    }
    ~DrawnGame() { engine.runtime.render = nullptr; }
    int DrawCalls() {
        batches.Build(overlay.List());
        return renderer.LastFrame().drawCalls + static_cast<int>(batches.Batches().size());
    }
};

// What the frames of one benchmark made. The crowd's events are counted apart from the steady
// frames: a walker's spawn (the frame that copies it and the next, its first, in which its
// behaviours start and its animator first poses it) and a walker's end (the frame that destroys
// it), told by the active scene's count of root objects, which walkers are. So are the frames in
// which the round raises a moment that the benchmark watches (WatchMoments).
struct FrameCounts {
    long steadyFrames = 0, steadyAllocations = 0, mostSteady = 0, allocatingFrames = 0;
    long spawnAllocations = 0, mostPerSpawn = 0, mostPerEnd = 0;
    long contactFrames = 0, mostPerContact = 0, mostPerRoundEnd = 0;
    bool spawnedLastFrame = false, contactThisFrame = false, roundEndThisFrame = false;
    int mostDrawCalls = 0;

    // The round's contacts and its end, raised by the hub of the round being played.
    void WatchMoments(RoundEvents& events) {
        events.OnGroundContact += [this](GroundContact) { contactThisFrame = true; };
        events.OnCarriageCatch += [this] { contactThisFrame = true; };
        events.OnRoundEnd += [this](RoundResult) { roundEndThisFrame = true; };
    }

    // Out of line, so that an instruction counter can be told to count inside it alone.
    [[gnu::noinline]] void Step(DrawnGame& game) {
        const size_t rootsBefore = game.engine.runtime.ActiveScene().Roots().size();
        allocations = 0;
        countingHere = true;
        game.engine.runtime.StepFixed();
        countingHere = false;
        Tally(rootsBefore, game.engine.runtime.ActiveScene().Roots().size());
    }

    void Tally(size_t rootsBefore, size_t rootsAfter) {
        const bool spawned = rootsAfter > rootsBefore;
        const bool contact = std::exchange(contactThisFrame, false), roundEnd = std::exchange(roundEndThisFrame, false);
        if (contact || roundEnd) {
            long& most = roundEnd ? mostPerRoundEnd : mostPerContact;
            most = std::max(most, allocations);
            if (contact) ++contactFrames;
            spawnAllocations = 0;  // a spawn in the same frame is counted with the moment
        } else if (spawned) {
            spawnAllocations = allocations;
        } else if (spawnedLastFrame) {
            mostPerSpawn = std::max(mostPerSpawn, spawnAllocations + allocations);
        } else if (rootsAfter < rootsBefore) {
            mostPerEnd = std::max(mostPerEnd, allocations);
        } else {
            ++steadyFrames;
            steadyAllocations += allocations;
            mostSteady = std::max(mostSteady, allocations);
            if (allocations > 0) ++allocatingFrames;
        }
        spawnedLastFrame = spawned;
    }

    // Untimed: the draw calls of the frame just stepped.
    void CountDrawCalls(DrawnGame& game, benchmark::State& state) {
        state.PauseTiming();
        mostDrawCalls = std::max(mostDrawCalls, game.DrawCalls());
        state.ResumeTiming();
    }

    void Report(benchmark::State& state) const {
        state.counters["allocs_per_frame"] = steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames : 0;
        state.counters["allocs_most"] = static_cast<double>(mostSteady);
        state.counters["frames_allocating"] = static_cast<double>(allocatingFrames);
        state.counters["allocs_per_spawn"] = static_cast<double>(mostPerSpawn);
        state.counters["allocs_per_walker_end"] = static_cast<double>(mostPerEnd);
        state.counters["allocs_per_contact"] = static_cast<double>(mostPerContact);
        state.counters["contact_frames"] = static_cast<double>(contactFrames);
        state.counters["allocs_per_round_end"] = static_cast<double>(mostPerRoundEnd);
        state.counters["draw_calls"] = mostDrawCalls;
    }
};

constexpr int SECOND = 60;

// Every frame the library runs, on whatever screen the game stands.
void CountFrames(benchmark::State& state, DrawnGame& game) {
    FrameCounts counts;
    for (auto _ : state) {
        counts.Step(game);
        counts.CountDrawCalls(game, state);
    }
    counts.Report(state);
}

// The start screen, from ten seconds in (the first walkers are out) for as long as the library
// runs it: the crowd keeps walking in and out.
void StartScreenFrame(benchmark::State& state) {
    DrawnGame game;
    for (int i = 0; i < 10 * SECOND; ++i) game.engine.runtime.StepFixed();
    CountFrames(state, game);
}
BENCHMARK(StartScreenFrame)->Unit(benchmark::kMicrosecond)->Iterations(60 * SECOND);

// Every frame of real flights from the throw until the baby comes to rest, each from a fresh
// round started after ten seconds on the start screen (made untimed), its first frames left out:
// the throw itself starts the flight's routines. A whole round is played first, untimed, as the
// steady state is the one a player is in from the second round on: the first flight of a process
// grows the renderer's and the physics' kept lists to what a flight needs (about seven
// allocations in two frames).
void FlightFrame(benchmark::State& state) {
    DrawnGame game;
    bench::ReachRewardScreen(game);
    FrameCounts counts;
    Player* baby = nullptr;
    for (auto _ : state) {
        if (!baby || !baby->IsFlying()) {
            state.PauseTiming();
            baby = &bench::Launch(game, 10 * SECOND);
            counts.WatchMoments(GameController::Instance()->events);
            for (int i = 0; i < SECOND; ++i) game.engine.runtime.StepFixed();
            state.ResumeTiming();
        }
        counts.Step(game);
        counts.CountDrawCalls(game, state);
    }
    counts.Report(state);
}
BENCHMARK(FlightFrame)->Unit(benchmark::kMicrosecond)->Iterations(20 * SECOND);

void RewardScreenFrame(benchmark::State& state) {
    DrawnGame game;
    bench::ReachRewardScreen(game);
    CountFrames(state, game);
}
BENCHMARK(RewardScreenFrame)->Unit(benchmark::kMicrosecond)->Iterations(20 * SECOND);

} // namespace

BENCHMARK_MAIN();
