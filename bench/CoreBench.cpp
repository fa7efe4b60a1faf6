// Copying a template of 2000 small objects, and one frame of a scene that holds them.
#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"
#include "platform/data/Instantiate.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

constexpr int PIECES = 2000;

// The angle grows by one before it is used, so the first Update sets 1, and every later frame
// gives the transform a new rotation.
class Spinner : public Behaviour {
    LIFESPAN_TYPE(Spinner)
public:
    void Update() override { GetTransform().SetLocalEulerAngles({0, angle += 1, 0}); }
    float angle = 0;
};
LIFESPAN_REGISTER_COMPONENT(Spinner)

struct TrackTemplate {
    // The cube and the material come before root, so they are destroyed after it: the renderers of
    // the pieces keep plain pointers to both.
    std::unique_ptr<Mesh> cube = PrimitiveMeshes::Cube();
    Material material;
    std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>("Track");

    TrackTemplate() {
        for (int i = 0; i < PIECES; ++i) {
            auto piece = std::make_unique<SceneObject>("Ground");
            piece->GetTransform().SetLocalPosition({0, 0, i * 2.0f});
            auto* renderer = piece->AddComponent<MeshRenderer>();
            renderer->mesh = cube.get();
            renderer->material = &material;
            piece->AddComponent<BoxCollider>();
            root->AdoptChild(std::move(piece));
        }
    }
};

void CopyTemplateOf2000Objects(benchmark::State& state) {
    Runtime runtime;
    PhysicsWorld physics(runtime);
    TrackTemplate track;
    for (auto _ : state) {
        SceneObject& copy = Instantiate(*track.root);
        benchmark::DoNotOptimize(&copy);
        // Destroying the copy is left out of the time, but must happen in each iteration, or the
        // scene would grow by 2000 objects every time.
        state.PauseTiming();
        DestroyImmediate(&copy);
        state.ResumeTiming();
    }
}
BENCHMARK(CopyTemplateOf2000Objects)->Unit(benchmark::kMillisecond);

void FrameOf2000ObjectsAnd20Behaviours(benchmark::State& state) {
    Runtime runtime;
    PhysicsWorld physics(runtime);
    TrackTemplate track;
    // Nothing destroys this copy inside the benchmark, so every timed frame steps the same 2000
    // pieces.
    Instantiate(*track.root);
    for (int i = 0; i < 20; ++i) SceneObject::Create("Spinner").AddComponent<Spinner>();
    // One untimed step takes the first-frame work of the new objects, so the loop measures only
    // the frames after it.
    runtime.StepFixed();
    for (auto _ : state) runtime.StepFixed();
}
BENCHMARK(FrameOf2000ObjectsAnd20Behaviours)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
