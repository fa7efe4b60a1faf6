#include "app/HeadlessApp.h"

#include "app/GameStart.h"
#include "game/Autoplay.h"
#include "platform/services/CommandFeed.h"
#include "platform/ui/UiFrame.h"

#include <iostream>

namespace {

// Outcome of one frame of the loop: go on, or stop with this status.
std::optional<int> AfterFrame(platform::Engine& engine, platform::CommandFeed& feed, std::optional<Autoplay>& bot) {
    feed.RunPending(std::cout);
    if (engine.runtime.quitRequested) return 0;
    if (!bot) return std::nullopt;
    switch (bot->AfterFrame(std::cout)) {
    case Autoplay::State::Playing: return std::nullopt;
    case Autoplay::State::Finished: return 0;
    case Autoplay::State::TimedOut: return 1;
    }
    return std::nullopt;
}

} // namespace

int RunHeadless(const AppOptions& options) {
    // Nothing is drawn headless: no one would see it, and autoplay runs as fast as the game logic.
    platform::Engine engine(EngineOptionsFor(options, options.width, options.height));
    platform::InstallUi(engine.runtime);
    ConfigureServices(engine, options);
    if (std::optional<int> stop = StartGame(engine, options)) return *stop;
    platform::CommandFeed feed(options.exec, options.console);
    std::optional<Autoplay> bot;
    if (options.autoplay) bot.emplace(engine.script, *ParseAutoplaySkill(options.skill), *options.autoplay, options.seed);
    for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        engine.runtime.StepFixed();
        if (std::optional<int> stop = AfterFrame(engine, feed, bot)) return *stop;
    }
    return bot ? 1 : 0;  // the bot had not finished when the frames ran out
}
