// lifespan: starts the boot scene (or the one --scene names) and runs the frame loop, in a
// window or headless.
#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "app/HeadlessApp.h"
#include "app/SessionTools.h"
#include "app/WindowedApp.h"

#include <cstdio>
#include <string>
#include <vector>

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
    if (parsed.options.version) return PrintVersion(parsed.options);
    AppOptions options = parsed.options;
    SessionTools session;
    if (std::optional<int> stop = session.Prepare(options)) return *stop;
    return options.headless ? RunHeadless(options, session) : RunWindowed(options, session);
}
