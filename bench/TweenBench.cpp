// Cost of advancing many running tweens by one frame, and of making and starting one, and proof
// that neither allocates: a counting global operator new reports the allocations made inside the
// timed loop.
#include "toolkit/AnimationHelper.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<long> allocations{0};

class BenchHost final : public platform::Behaviour {
    LIFESPAN_TYPE(BenchHost)
};
LIFESPAN_REGISTER_COMPONENT(BenchHost)

constexpr int TWEENS = 10000;
constexpr float LONG_ENOUGH = 1000;  // seconds: no tween ends while the benchmark runs

using StartTween = platform::Routine (*)(platform::Transform& target, float& sink);

platform::Routine PositionTween(platform::Transform& target, float&) {
    return AnimationHelper::AnimateLocalPosition(LONG_ENOUGH, &target, {0, 0, 0}, {5, 2, 1});
}

platform::Routine FloatTween(platform::Transform&, float& sink) {
    return AnimationHelper::Animate(LONG_ENOUGH, [&sink](float v) { sink = v; }, platform::Curve::EaseInOut());
}

void StepTweens(benchmark::State& state, StartTween start) {
    platform::Runtime runtime;
    auto& host = *platform::SceneObject::Create("host").AddComponent<BenchHost>();
    std::vector<float> sinks(TWEENS);
    runtime.StepFixed();
    for (int i = 0; i < TWEENS; ++i) {
        host.StartRoutine(start(platform::SceneObject::Create("tween").GetTransform(), sinks[i]));
    }
    runtime.StepFixed();  // settle any first-frame growth outside the timed loop
    const long before = allocations.load();
    for (auto _ : state) runtime.StepFixed();
    const long made = allocations.load() - before;
    if (runtime.routines.RunningCount() != TWEENS) state.SkipWithError("a tween ended during the benchmark");
    state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["tweens"] = TWEENS;
    state.SetItemsProcessed(state.iterations() * TWEENS);
}

// As the tutorial hand makes one per move: a two-key curve kept by the caller, a callback that
// holds a target, a start and a distance.
void BM_StartTween(benchmark::State& state) {
    platform::Runtime runtime;
    auto& host = *platform::SceneObject::Create("host").AddComponent<BenchHost>();
    platform::Transform& target = platform::SceneObject::Create("tween").GetTransform();
    const platform::Curve easing = platform::Curve::EaseInOut();
    runtime.StepFixed();
    const auto startAndStop = [&] {
        host.StopRoutine(host.StartRoutine(AnimationHelper::AnimateLocalPosition(LONG_ENOUGH, &target, {0, 0, 0}, {5, 2, 1}, easing)));
    };
    startAndStop();  // the first takes the routine tables' room
    const long before = allocations.load();
    for (auto _ : state) startAndStop();
    state.counters["allocs_per_tween"] = static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_LocalPositionTweens(benchmark::State& state) { StepTweens(state, PositionTween); }
void BM_FloatCallbackTweens(benchmark::State& state) { StepTweens(state, FloatTween); }

} // namespace

BENCHMARK(BM_LocalPositionTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloatCallbackTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartTween);
BENCHMARK_MAIN();

// Out of line, so that the compiler never pairs a new expression with the free() inside.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
