// The first frame after a track is laid, as each round begins: 2000 still ground pieces under one
// parent, with one rotation and scale, get their world matrices and their box shapes.
#include "platform/core/Runtime.h"
#include "platform/data/Instantiate.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

constexpr int PIECES = 2000;

void FirstFrameOf2000StillPieces(benchmark::State& state) {
    Runtime runtime;
    PhysicsWorld physics(runtime);
    SceneObject piece("Ground");  // a template: not in the scene
    piece.GetTransform().SetLocalScale({30, 1, 10});
    piece.AddComponent<BoxCollider>();
    for (auto _ : state) {
        state.PauseTiming();
        SceneObject& level = SceneObject::Create("Level");
        for (int i = 0; i < PIECES; ++i) Instantiate(piece, &level.GetTransform()).GetTransform().SetLocalPosition({0, -0.5f, 10.0f * i});
        state.ResumeTiming();
        runtime.StepFixed();
        state.PauseTiming();
        DestroyImmediate(&level);
        state.ResumeTiming();
    }
}
BENCHMARK(FirstFrameOf2000StillPieces)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
