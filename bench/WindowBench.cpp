// Window frames of the running game: the start screen with the crowd walking, a flight and the
// reward screen, drawn by the GL devices on Mesa's software renderer in an offscreen SDL window
// at 540 x 960, each frame finished (glFinish) so that it includes the rasteriser's work. Every
// benchmark first plays untimed, undrawn, until its screen has settled, then draws half a second
// untimed, so that the driver has compiled the shaders the screen needs. draw_calls counts the GL
// draws of a frame: the 3D device's (batches, their far stand-ins and particles) and the 2D batches. For instruction counts, run it under callgrind with
// LP_NUM_THREADS=0 (the rasteriser on the program's own thread) and
// --toggle-collect='*WindowFrame*'.
#include "BenchGame.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/Gl2DRenderer.h"
#include "platform/render/gl/GlRenderDevice.h"
#include "platform/render/sdl/SdlWindow.h"
#include "platform/render2d/Draw2D.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using bench::Game;

constexpr int SECOND = 60;

// One window for the whole program; each benchmark makes its own devices and game in it.
platform::SdlWindow* Window() {
    static platform::SdlWindow* window = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        auto* opened = new platform::SdlWindow;
        return opened->Open({.title = "WindowBench", .width = 540, .height = 960}) ? opened : nullptr;
    }();
    return window;
}

struct WindowGame : Game {
    platform::GlRenderDevice device;
    platform::SceneRenderer renderer{device};
    platform::Draw2D overlay;
    platform::Gl2DRenderer overlayBackend;
    int mostDrawCalls = 0;

    WindowGame() {
        renderer.drawOverlay = [this] {
            platform::DrawUi(overlay);
            overlayBackend.Draw(overlay.List(), platform::Screen::Width(), platform::Screen::Height());
        };
    }
    ~WindowGame() { engine.runtime.render = nullptr; }

    // From the settled screen on, every frame is drawn.
    void StartDrawing() {
        engine.runtime.render = [this] { renderer.RenderFrame(); };
        for (int i = 0; i < SECOND / 2; ++i) WindowFrame();
        mostDrawCalls = 0;
    }

    // Out of line, so that an instruction counter can be told to count inside it alone.
    [[gnu::noinline]] void WindowFrame() {
        engine.runtime.StepFixed();
        glFinish();
        mostDrawCalls = std::max(mostDrawCalls, device.LastDrawCalls() + overlayBackend.LastDrawCalls());
    }
};

bool Usable(benchmark::State& state) {
    if (Window()) return true;
    state.SkipWithError("no GL window");
    return false;
}

void Report(benchmark::State& state, const WindowGame& game) { state.counters["draw_calls"] = game.mostDrawCalls; }

void StartScreenWindowFrame(benchmark::State& state) {
    if (!Usable(state)) return;
    WindowGame game;
    for (int i = 0; i < 10 * SECOND; ++i) game.engine.runtime.StepFixed();
    game.StartDrawing();
    for (auto _ : state) game.WindowFrame();
    Report(state, game);
}
BENCHMARK(StartScreenWindowFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

void FlightWindowFrame(benchmark::State& state) {
    if (!Usable(state)) return;
    WindowGame game;
    Player& baby = bench::Launch(game, 10 * SECOND);
    for (int i = 0; i < SECOND / 2; ++i) game.engine.runtime.StepFixed();
    game.StartDrawing();
    for (auto _ : state) {
        if (!baby.IsFlying()) bench::Stop("the flight ended before the benchmark did");
        game.WindowFrame();
    }
    Report(state, game);
}
BENCHMARK(FlightWindowFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

void RewardScreenWindowFrame(benchmark::State& state) {
    if (!Usable(state)) return;
    WindowGame game;
    bench::ReachRewardScreen(game);
    game.StartDrawing();
    for (auto _ : state) game.WindowFrame();
    Report(state, game);
}
BENCHMARK(RewardScreenWindowFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
