#pragma once
// The command line of the lifespan executable. Parsing never exits: it returns the options or
// one line saying what is wrong, and main decides (exit code 2 for a bad command line).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool help = false;
    bool headless = false;
    bool fixedStep = false;      // window: every frame advances the fixed frame time
    std::optional<long> frames;  // stop after this many frames
    std::string userDir;         // the player's files; empty: the platform's user data folder
    std::string dataDir;         // the game's data; empty: the installed data folder
    uint64_t seed = 1;
    int width = 540;             // window or headless screen, pixels
    int height = 960;
    std::string screenshot;      // a PNG of the last frame goes here; empty: none
    std::string scene;           // the scene to start; empty: build index 0
    std::vector<std::string> exec;  // developer commands run once start-up is done
    bool console = false;        // headless: developer commands from standard input
    std::optional<long> autoplay;  // headless: rounds for the bot to play
    std::string skill = "perfect";
    std::string inputScript;     // a JSON file of timed input events to play; empty: none
    bool logHaptics = false;
    bool version = false;
    bool verbose = false;        // also the developer log's lines about the outside services
    std::string recordFile;      // write the session here to replay it; empty: none
    std::string replayFile;      // play a recorded session instead of the player's input; empty: none
    std::string reportDir;       // with --autoplay: write the balance report here; empty: none
};

struct ParsedCommandLine {
    AppOptions options;
    std::string error;  // empty when the command line is good
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string HelpText();
