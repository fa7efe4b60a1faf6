// One frame of a game-sized scene: 2000 ground pieces in two materials along the track, three
// dozen props, and a HUD of six text labels drawn over it through Draw2D. Reported for the null
// devices (scene walk, culling, batching and the 2D list alone), also with a track of 32,000
// pieces (a frame should cost what the camera sees, not what the track holds; this camera sees
// 10% more of the longer track, whose far end it reaches), once more with a camera whose far
// plane both tracks reach past, so that it sees the same pieces on either, and for the GL
// devices on Mesa's software renderer in an offscreen SDL window at 540 x 960. Counters are per frame: draw_calls
// is every GL draw (3D batches and 2D batches), which the game keeps at 30 or fewer.
#include "platform/render2d/Draw2D.h"
#include "platform/render2d/Draw2DRecorder.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/Gl2DRenderer.h"
#include "platform/render/gl/GlRenderDevice.h"
#include "platform/render/sdl/SdlWindow.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// Two ground tones, then three for the props.
constexpr Color TONES[] = {{0.66f, 0.87f, 0.71f, 1}, {0.55f, 0.78f, 0.62f, 1}, {0.95f, 0.55f, 0.42f, 1},
                           {1.0f, 0.89f, 0.48f, 1}, {0.79f, 0.72f, 0.94f, 1}};

// The camera's clip planes: the default ones, or the game camera's near plane with a far plane
// that both tracks reach past.
struct Sight {
    float nearPlane, farPlane;
};
constexpr Sight DEFAULT_SIGHT{0.3f, 1000}, SHORT_SIGHT{2, 500};

class BenchScene {
public:
    explicit BenchScene(int groundPieces = 2000, Sight sight = DEFAULT_SIGHT) {
        Screen::SetSize(540, 960);
        for (Color tone : TONES) {
            materials.push_back(std::make_unique<Material>());
            materials.back()->SetMainColor(tone);
        }
        AddCamera(sight);
        AddGround(groundPieces / 4);
        AddProps();
        SceneObject& sun = SceneObject::Create("Sun");
        sun.GetTransform().SetEulerAngles({50, 30, 0});
        sun.AddComponent<Light>();
    }

    // The HUD: six labels in two rows, as the in-run display shows them.
    void DrawHud(Draw2D& draw) const {
        draw.BeginFrame();
        const char* texts[] = {"1250 m", "x 340", "Level 7", "Best 2310", "Speed 12", "Teenager"};
        for (int i = 0; i < 6; ++i) {
            const Rect box{15.0f + (i % 3) * 175, 880.0f - (i / 3) * 50, 165, 44};
            draw.DrawText(texts[i], box, 28, Color::White(), {.bold = true, .shadowOffset = {2, -2}});
        }
    }

private:
    MeshRenderer& Add(const char* name, Mesh& mesh, Material& material, Vector3 position, Vector3 scale) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        auto* renderer = object.AddComponent<MeshRenderer>();
        renderer->mesh = &mesh;
        renderer->material = &material;
        return *renderer;
    }

    void AddCamera(Sight sight) {
        SceneObject& main = SceneObject::Create("Main Camera");
        main.GetTransform().SetPosition({0, 6, -4});
        main.GetTransform().SetEulerAngles({25, 0, 0});
        Camera& camera = *main.AddComponent<Camera>();
        camera.nearClipPlane = sight.nearPlane;
        camera.farClipPlane = sight.farPlane;
    }

    // The track: 4 pieces across and `rows` along, in two alternating tones.
    void AddGround(int rows) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < 4; ++column) {
                Add("Ground", *cube, *materials[(row + column) % 2], {(column - 1.5f) * 2.0f, -0.25f, row * 2.0f},
                    {2, 0.5f, 2});
            }
        }
    }

    void AddProps() {
        Mesh* shapes[] = {sphere.get(), cylinder.get(), capsule.get(), cube.get()};
        for (int i = 0; i < 36; ++i) {
            Add("Prop", *shapes[i % 4], *materials[2 + i % 3], {(i % 2 ? 5.0f : -5.0f), 1, i * 6.0f}, {1, 1, 1});
        }
    }

    Runtime runtime;
    std::unique_ptr<Mesh> cube = PrimitiveMeshes::Cube(), sphere = PrimitiveMeshes::Sphere(),
                          cylinder = PrimitiveMeshes::Cylinder(), capsule = PrimitiveMeshes::Capsule();
    std::vector<std::unique_ptr<Material>> materials;
};

void ReportFrame(benchmark::State& state, const SceneRenderer& renderer, int overlayDrawCalls) {
    state.counters["draw_calls"] = renderer.LastFrame().drawCalls + overlayDrawCalls;
    state.counters["instances"] = static_cast<double>(renderer.LastFrame().instances);
}

// Out of line, so that an instruction counter can be told to count inside it alone
// (valgrind --tool=callgrind --toggle-collect='*SteadyFrame*').
[[gnu::noinline]] void SteadyFrame(SceneRenderer& renderer) { renderer.RenderFrame(); }

// The first frame measures and places every renderer; the frames timed are the ones after it.
void NullDeviceFrames(benchmark::State& state, Sight sight) {
    BenchScene scene(static_cast<int>(state.range(0)), sight);
    NullRenderDevice device;
    SceneRenderer renderer(device);
    Draw2D hud;
    Draw2DRecorder overlay;
    renderer.drawOverlay = [&] {
        scene.DrawHud(hud);
        overlay.Draw(hud.List(), Screen::Width(), Screen::Height());
    };
    renderer.RenderFrame();
    for (auto _ : state) SteadyFrame(renderer);
    ReportFrame(state, renderer, 0);
}

void BM_NullDeviceFrame(benchmark::State& state) { NullDeviceFrames(state, DEFAULT_SIGHT); }
BENCHMARK(BM_NullDeviceFrame)->ArgName("pieces")->Arg(2000)->Arg(32000)->Unit(benchmark::kMicrosecond);

void BM_NullDeviceFrameSameView(benchmark::State& state) { NullDeviceFrames(state, SHORT_SIGHT); }
BENCHMARK(BM_NullDeviceFrameSameView)->ArgName("pieces")->Arg(2000)->Arg(32000)->Unit(benchmark::kMicrosecond);

// One window and GL device for every run of the GL benchmark: the library calls the function
// several times while it settles on an iteration count.
struct GlTarget {
    GlTarget() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (window.Open({.title = "RenderBench", .width = 540, .height = 960})) device = std::make_unique<GlRenderDevice>();
    }
    SdlWindow window;
    std::unique_ptr<GlRenderDevice> device;
    Gl2DRenderer overlay;
};

// glFinish makes each iteration include the software rasteriser's work, not just the queueing.
void BM_GlFrame(benchmark::State& state) {
    static GlTarget target;
    if (!target.device || !target.device->Valid()) {
        state.SkipWithError("no GL window");
        return;
    }
    BenchScene scene;
    SceneRenderer renderer(*target.device);
    Draw2D hud;
    renderer.drawOverlay = [&] {
        scene.DrawHud(hud);
        target.overlay.Draw(hud.List(), Screen::Width(), Screen::Height());
    };
    for (auto _ : state) {
        renderer.RenderFrame();
        glFinish();
    }
    ReportFrame(state, renderer, target.overlay.LastDrawCalls());
}
BENCHMARK(BM_GlFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
