// The page's program: reads the page's command line (index.html turns its query string into
// arguments), opens the canvas and runs the game on the browser's animation frames. main
// returns at once; the game lives on between frames, as a page does, until it quits.
#include "app/CommandLine.h"
#include "app/web/WebGame.h"
#include "app/web/WebProbe.h"
#include "platform/core/Log.h"
#include "platform/render/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Page {
    platform::WebCanvas canvas;
    std::unique_ptr<WebGame> game;
};

EM_BOOL OnAnimationFrame(double milliseconds, void* user) {
    Page& page = *static_cast<Page*>(user);
    if (page.game->Frame(milliseconds)) return EM_TRUE;
    platform::Log::Info("the game has quit; reload the page to play again");
    return EM_FALSE;
}

} // namespace

int main(int argc, char** argv) {
    const ParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        platform::Log::Error("the page's query string: " + parsed.error);
        return 2;
    }
    static Page page;  // lives for the page: the animation frames go on after main returns
    if (!page.canvas.Open()) return 1;
    page.game = std::make_unique<WebGame>(parsed.options, page.canvas);
    if (!page.game->Start()) return 1;
    WebProbe::Watch(*page.game);
    emscripten_request_animation_frame_loop(OnAnimationFrame, &page);
    return 0;
}
