// lifespan: starts the boot scene and runs the frame loop, headless or (later) in a window.
#include "app/CommandLine.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int RunHeadless(const AppOptions& options) {
    platform::EngineOptions engineOptions;
    if (!options.dataDir.empty()) engineOptions.dataDir = options.dataDir;
    engineOptions.userDir = options.userDir;
    engineOptions.seed = options.seed;
    platform::Engine engine(engineOptions);
    if (!engine.StartScene(0)) return 1;
    for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        engine.runtime.StepFixed();
        if (engine.runtime.quitRequested) break;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    ParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "lifespan: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    return RunHeadless(parsed.options);
}
