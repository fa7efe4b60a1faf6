#include "app/WindowedApp.h"

#include "app/FrameClock.h"
#include "app/GameStart.h"
#include "app/Autoplay.h"
#include "app/SessionTools.h"
#include "app/StartupReport.h"
#include "platform/audio/mixer/MixerAudio.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/sdl/SdlInput.h"
#include "platform/render2d/Draw2D.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/Gl2DRenderer.h"
#include "platform/render/gl/GlProgramCache.h"
#include "platform/render/gl/GlRenderDevice.h"
#include "platform/render/gl/GlScreenshot.h"
#include "platform/render/sdl/SdlWindow.h"
#include "platform/services/CommandFeed.h"
#include "platform/services/imgui/DeveloperOverlay.h"
#include "platform/haptics/sdl/SdlHaptics.h"
#include "platform/ui/UiFrame.h"

#include <iostream>

namespace {

// The loop of one windowed run; made once the window and its context exist.
class WindowedRun {
public:
    WindowedRun(const AppOptions& opts, platform::SdlWindow& win, SessionTools& tools)
        : options(opts), window(win), session(tools),
          engine(EngineOptionsFor(opts, platform::Screen::SurfaceWidth(), platform::Screen::SurfaceHeight())), renderer(device) {
        engine.runtime.render = [this] { renderer.RenderFrame(); };
        renderer.drawOverlay = [this] { DrawOverlay(); };
        platform::InstallUi(engine.runtime);
        engine.SetAudio(platform::OpenMixerAudio());
        engine.SetHaptics(platform::OpenSdlHaptics());
        ConfigureServices(engine, opts);
        MakeAutoplay(bot, engine, opts);
        session.Attach(engine);
    }

    int Run() { return session.Finish(engine, PlayFrames(), std::cout); }

private:
    int PlayFrames() {
        if (!device.Valid()) return 1;
        if (std::optional<int> stop = StartGame(engine, options)) return *stop;
        // A screenshot alone is of the first frame; with a bot, of its last (see BotStop).
        const long lastFrame = options.frames ? *options.frames : (options.screenshot.empty() || bot ? -1 : 1);
        for (long frame = 1; lastFrame < 0 || frame <= lastFrame; ++frame) {
            if (!PumpEvents()) return 0;
            startup.FrameBegins(engine.runtime.ActiveScene());
            engine.runtime.Step(FrameTime());
            feed.RunPending(std::cout);
            developer.Console().RunTyped();
            session.AfterFrame(engine, std::cout);
            if (std::optional<int> stop = BotStop()) return *stop;
            platform::ApplySdlCursor(engine.input);
            if (frame == lastFrame && !options.screenshot.empty()) return SaveScreenshot();
            window.Swap();
            startup.FrameShown(frame, [this] { window.WaitUntilDrawn(); });
            if (engine.runtime.quitRequested) return 0;
            clock.Hold(platform::Application::TargetFrameRate());
        }
        return 0;
    }

    // Once the bot stops, its last frame is still the picture a --screenshot asks for.
    std::optional<int> BotStop() {
        const std::optional<int> status = bot ? AutoplayExitStatus(bot->AfterFrame(std::cout)) : std::nullopt;
        if (status && !options.screenshot.empty() && SaveScreenshot() != 0) return 1;
        return status;
    }

    // --fixed-step makes a windowed run repeat exactly (screenshots); the clock still paces it.
    float FrameTime() {
        const float real = clock.NextDelta();
        return session.FrameTime(engine, options.fixedStep ? engine.runtime.Options().fixedDeltaTime : real);
    }

    // Every waiting event: a resize updates the screen, input goes to the engine's queue (not in a
    // replay, which plays the recorded input alone; the developer windows still open there).
    bool PumpEvents() {
        const platform::ScreenMapping mapping = window.Mapping();
        return window.PumpEvents([&](const SDL_Event& event) {
            if (!developer.HandleEvent(event) && session.TakesPlayerInput()) platform::TranslateSdlEvent(event, mapping, engine.inputQueue);
        });
    }

    // The UI over every camera, and the developer windows over everything, at the end of frame step 6.
    void DrawOverlay() {
        platform::DrawUi(overlay);
        overlayBackend.Draw(overlay.List(), platform::Screen::Width(), platform::Screen::Height());
        developer.Draw();
    }

    int SaveScreenshot() const {
        const bool saved = platform::GlScreenshot::SaveBackBuffer(options.screenshot, platform::Screen::SurfaceWidth(),
                                                                  platform::Screen::SurfaceHeight());
        return saved ? 0 : 1;
    }

    const AppOptions& options;
    platform::SdlWindow& window;
    SessionTools& session;
    platform::Engine engine;
    platform::GlRenderDevice device;
    platform::SceneRenderer renderer;
    platform::Draw2D overlay;
    platform::Gl2DRenderer overlayBackend;
    platform::DeveloperOverlay developer{window.Handle(), window.GlContext()};
    platform::CommandFeed feed{options.exec, false};
    std::optional<Autoplay> bot;  // --autoplay: watch the bot play
    FrameClock clock;
    StartupReport startup{options.verbose};
};

} // namespace

int RunWindowed(const AppOptions& options, SessionTools& session) {
    platform::SdlWindow window;
    if (!window.Open({.title = "Lifespan", .width = options.width, .height = options.height})) return 1;
    platform::GlProgramCache::SetFolder(platform::EngineOptions::UserDirOr(options.userDir) + "/shaders");
    WindowedRun run(options, window, session);
    return run.Run();
}
