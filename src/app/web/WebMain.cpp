// The page's program: reads the page's command line (index.html turns its query string into
// arguments), opens the canvas and runs the game on the browser's animation frames. main
// returns at once; the game lives on between frames, as a page does, until it quits.
#include "app/CommandLine.h"
#include "app/web/WebGame.h"
#include "app/web/WebProbe.h"
#include "platform/core/Log.h"
#include "platform/render/web/WebCanvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Page {
    platform::WebCanvas canvas;
    std::unique_ptr<WebGame> game;
};

// A game that cannot start says so on the page (index.html's loading screen), not only in the console.
EM_JS(void, lifespan_show_failure, (const char* text), { showFailure(UTF8ToString(text)); });

// For failures that the failing part has logged already.
int ShowFailure(const char* why, int status) {
    lifespan_show_failure(why);
    return status;
}

int Fail(const std::string& why, int status) {
    platform::Log::Error(why);
    return ShowFailure(why.c_str(), status);
}

// The options that only a desktop run has: a page has no terminal, files or exit of its own. Nor
// does it take developer commands from its address: anyone can send a player a link, and one with
// ClearPlayerPrefs in it would wipe the player's progress.
std::string DesktopOnlyOption(const AppOptions& options) {
    if (options.help) return "--help";
    if (options.version) return "--version";
    if (options.headless) return "--headless";
    if (options.frames) return "--frames";
    if (!options.screenshot.empty()) return "--screenshot";
    if (options.console) return "--console";
    if (options.autoplay) return "--autoplay";
    if (!options.inputScript.empty()) return "--input";
    if (!options.dataDir.empty()) return "--assets";
    if (!options.userDir.empty()) return "--data-dir";
    if (!options.recordFile.empty()) return "--record";
    if (!options.replayFile.empty()) return "--replay";
    if (!options.exec.empty()) return "--exec";
    return {};
}

EM_BOOL OnAnimationFrame(double milliseconds, void* user) {
    Page& page = *static_cast<Page*>(user);
    if (page.game->Frame(milliseconds)) return EM_TRUE;
    platform::Log::Info("the game has quit; reload the page to play again");
    return EM_FALSE;
}

} // namespace

int main(int argc, char** argv) {
    const ParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return Fail("the page's query string: " + parsed.error, 2);
    if (const std::string option = DesktopOnlyOption(parsed.options); !option.empty()) {
        return Fail("the page's query string: " + option + " works on the desktop only", 2);
    }
    static Page page;  // lives for the page: the animation frames go on after main returns
    if (!page.canvas.Open()) return ShowFailure("This browser cannot show the game: it has no WebGL 2.", 1);
    page.game = std::make_unique<WebGame>(parsed.options, page.canvas);
    if (!page.game->Start()) return ShowFailure("The game could not start; the browser's console says why.", 1);
    WebProbe::Watch(*page.game);
    emscripten_request_animation_frame_loop(OnAnimationFrame, &page);
    return 0;
}
