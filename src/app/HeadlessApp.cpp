#include "app/HeadlessApp.h"

#include "app/GameStart.h"
#include "app/Autoplay.h"
#include "app/SessionTools.h"
#include "platform/render2d/Draw2D.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/SceneRenderer.h"
#include "platform/services/CommandFeed.h"
#include "platform/ui/UiFrame.h"

#include <iostream>

namespace {

// Outcome of one frame of the loop: go on, or stop with this status. Standard input that has
// ended stops the run a frame after its last commands, which have then had their frame.
std::optional<int> AfterFrame(platform::Engine& engine, platform::CommandFeed& feed, std::optional<Autoplay>& bot) {
    const bool inputEnded = feed.InputClosed();
    feed.RunPending(std::cout);
    if (engine.runtime.quitRequested) return 0;
    if (bot) return AutoplayExitStatus(bot->AfterFrame(std::cout));
    return inputEnded ? std::optional<int>(0) : std::nullopt;
}

int PlayFrames(platform::Engine& engine, const AppOptions& options, SessionTools& session, std::optional<Autoplay>& bot) {
    platform::CommandFeed feed(options.exec, options.console);
    for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        engine.runtime.Step(session.FrameTime(engine, engine.runtime.Options().fixedDeltaTime));
        session.AfterFrame(engine, std::cout);
        if (std::optional<int> stop = AfterFrame(engine, feed, bot)) return *stop;
    }
    return bot ? 1 : 0;  // the bot had not finished when the frames ran out
}

} // namespace

int RunHeadless(const AppOptions& options, SessionTools& session) {
    // The frame is the window's minus GL: the null device still has the scene walked, culled and
    // batched and the UI put in its 2D list, so a headless run goes through the same code. The
    // autoplay bot looks at no picture, so its rounds skip drawing and run as fast as the logic.
    platform::Engine engine(EngineOptionsFor(options, options.width, options.height));
    platform::NullRenderDevice device;
    platform::SceneRenderer renderer(device);
    platform::Draw2D overlay;
    if (!options.autoplay) {
        engine.runtime.render = [&renderer] { renderer.RenderFrame(); };
        renderer.drawOverlay = [&overlay] { platform::DrawUi(overlay); };
    }
    platform::InstallUi(engine.runtime);
    ConfigureServices(engine, options);
    session.Attach(engine);
    if (std::optional<int> stop = StartGame(engine, options)) return *stop;
    std::optional<Autoplay> bot;
    MakeAutoplay(bot, engine, options);
    return session.Finish(engine, PlayFrames(engine, options, session, bot), std::cout);
}
