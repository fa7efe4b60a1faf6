#include "app/web/WebGame.h"

#include "app/FrameClock.h"
#include "app/GameStart.h"
#include "platform/audio/web/OpenAlAudio.h"
#include "platform/haptics/web/WebHaptics.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiFrame.h"

#include <algorithm>

namespace {

// The player's files are entries of the browser's storage, keyed by their path below this.
constexpr const char* BROWSER_USER_FOLDER = "lifespan";

platform::EngineOptions BrowserEngineOptions(const AppOptions& options) {
    platform::EngineOptions engineOptions = EngineOptionsFor(options, platform::Screen::SurfaceWidth(), platform::Screen::SurfaceHeight());
    engineOptions.userDir = BROWSER_USER_FOLDER;
    return engineOptions;
}

} // namespace

WebGame::WebGame(const AppOptions& opts, platform::WebCanvas& webCanvas)
    : options(opts), canvas(webCanvas), engine(BrowserEngineOptions(opts)), input(engine.inputQueue, canvas),
      renderer(device) {
    engine.runtime.render = [this] { renderer.RenderFrame(); };
    renderer.drawOverlay = [this] { DrawOverlay(); };
    platform::InstallUi(engine.runtime);
    engine.SetAudio(platform::OpenOpenAlAudio());
    engine.SetHaptics(std::make_unique<platform::WebHaptics>());
    ConfigureServices(engine, opts);
}

bool WebGame::Start() {
    if (!device.Valid()) return false;
    return !StartGame(engine, options).has_value();
}

bool WebGame::Frame(double milliseconds) {
    canvas.Follow();
    engine.runtime.Step(FrameTime(milliseconds));
    return !engine.runtime.quitRequested;
}

// The time between two animation frames, clamped as the desktop's clock is, so that a tab that
// comes back from the background does not throw the game one huge step.
float WebGame::FrameTime(double milliseconds) {
    const double previous = std::exchange(lastFrameMilliseconds, milliseconds);
    if (options.fixedStep) return engine.runtime.Options().fixedDeltaTime;
    if (previous < 0) return 1.0f / FrameClock::FALLBACK_RATE;
    return std::clamp(static_cast<float>((milliseconds - previous) / 1000.0), 0.0f, FrameClock::MAX_DELTA);
}

void WebGame::DrawOverlay() {
    platform::DrawUi(overlay);
    overlayBackend.Draw(overlay.List(), platform::Screen::Width(), platform::Screen::Height());
}
