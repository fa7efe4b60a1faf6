/*
 * Turns the program's arguments into AppOptions, or into one error message. A single table
 * describes the options: ParseCommandLine looks each name up in it and lets the entry's apply
 * function check and store the value, and HelpText prints the same entries, so a new option needs
 * only a new entry to be both accepted and listed. Parsing stops at the first error. Combinations
 * of options are judged by ConflictIn only after every argument has been accepted.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>

namespace {

// An apply function returns false to refuse its value, which the parser reports as a bad value.
// Flags are given an empty string and ignore it.
struct OptionSpec {
    const char* name;
    const char* valueName;  // nullptr: a flag without a value
    const char* help;
    std::function<bool(AppOptions&, const std::string&)> apply;
};

// The whole text has to be the number: "12x", an empty text, a leading space or plus sign, and a
// value too large for T are all refused. For an unsigned T a minus sign is refused as well. On
// failure out keeps its old value.
template <class T>
bool ParseNumber(const std::string& text, T& out, T minimum) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum) return false;
    out = value;
    return true;
}

// "WxH" with both sides whole numbers from 1 to 16384.
bool ParseSize(const std::string& text, AppOptions& out) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // Both sides are parsed into locals first, so a refused size leaves the options as they were.
    // "540x960x2" splits at the first x and fails, because "960x2" is not a number.
    int width = 0, height = 0;
    if (!ParseNumber(text.substr(0, x), width, 1) || !ParseNumber(text.substr(x + 1), height, 1)) return false;
    if (width > 16384 || height > 16384) return false;
    out.width = width;
    out.height = height;
    return true;
}

// Built once, on first use; the order of the entries is the order of the help. In the entries for
// numbers, the comma expression ending in true matters: the assignment alone would yield the
// number, and --frames 0, which is allowed, would count as refused. --autoplay has a minimum of 1,
// so 0 is refused there.
const std::vector<OptionSpec>& Options() {
    static const std::vector<OptionSpec> options{
        {"--help", nullptr, "show this help and exit", [](AppOptions& o, const std::string&) { return o.help = true; }},
        {"--headless", nullptr, "run without a window, sound or vibration, with a fixed frame time",
         [](AppOptions& o, const std::string&) { return o.headless = true; }},
        {"--fixed-step", nullptr, "in a window too, advance a fixed 1/60 s each frame (repeatable screenshots)",
         [](AppOptions& o, const std::string&) { return o.fixedStep = true; }},
        {"--frames", "N", "stop after N frames",
         [](AppOptions& o, const std::string& v) { long n = 0; return ParseNumber(v, n, 0L) && (o.frames = n, true); }},
        {"--data-dir", "DIR", "keep the player's files (progress, settings, analytics) in DIR",
         [](AppOptions& o, const std::string& v) { o.userDir = v; return !v.empty(); }},
        {"--assets", "DIR", "read the game's data (scenes, templates, assets) from DIR",
         [](AppOptions& o, const std::string& v) { o.dataDir = v; return !v.empty(); }},
        {"--seed", "S", "seed of the random source (a whole number)",
         [](AppOptions& o, const std::string& v) { return ParseNumber(v, o.seed, uint64_t{0}); }},
        {"--size", "WxH", "screen size in pixels (default 540x960, portrait)",
         [](AppOptions& o, const std::string& v) { return ParseSize(v, o); }},
        {"--scene", "NAME", "start this scene of the build list instead of the first",
         [](AppOptions& o, const std::string& v) { o.scene = v; return !v.empty(); }},
        {"--screenshot", "FILE", "write the last frame as a PNG and exit (with --frames N, default 1; with --autoplay, once the bot stops)",
         [](AppOptions& o, const std::string& v) { o.screenshot = v; return !v.empty(); }},
        {"--exec", "\"NAME ARGS\"", "run a developer command once start-up is done (repeatable, in order)",
         [](AppOptions& o, const std::string& v) { o.exec.push_back(v); return !v.empty(); }},
        {"--input", "FILE", "play the timed input events of a JSON file (clicks, touches, keys)",
         [](AppOptions& o, const std::string& v) { o.inputScript = v; return !v.empty(); }},
        {"--console", nullptr, "headless: read developer commands from standard input until it ends",
         [](AppOptions& o, const std::string&) { return o.console = true; }},
        {"--autoplay", "N", "a bot plays N whole rounds and prints a line for each",
         [](AppOptions& o, const std::string& v) { long n = 0; return ParseNumber(v, n, 1L) && (o.autoplay = n, true); }},
        {"--skill", "perfect|good|random", "how the autoplay bot taps (default perfect)",
         [](AppOptions& o, const std::string& v) { return v == "perfect" || v == "good" || v == "random" ? (o.skill = v, true) : false; }},
        {"--haptics", "log", "behave as if the device could vibrate and log each pulse",
         [](AppOptions& o, const std::string& v) { return v == "log" && (o.logHaptics = true); }},
        {"--record", "FILE", "write the session (seed, settings, saved progress, every input) to FILE for --replay",
         [](AppOptions& o, const std::string& v) { o.recordFile = v; return !v.empty(); }},
        {"--replay", "FILE", "play a session written by --record, headless or in a window, and check it ends the same",
         [](AppOptions& o, const std::string& v) { o.replayFile = v; return !v.empty(); }},
        {"--report", "DIR", "with --autoplay: write rounds.csv, summary.txt and, with matplotlib, charts to DIR",
         [](AppOptions& o, const std::string& v) { o.reportDir = v; return !v.empty(); }},
        {"--verbose", nullptr,
         "also log the outside services' set-up lines (session recording) and, in a window, the CPU time to the game's first frame",
         [](AppOptions& o, const std::string&) { return o.verbose = true; }},
        {"--version", nullptr, "print the version text and exit", [](AppOptions& o, const std::string&) { return o.version = true; }},
    };
    return options;
}

// Names must match in full, dashes included; abbreviations are not recognised, and an unknown name
// gives null.
const OptionSpec* FindOption(const std::string& name) {
    for (const OptionSpec& option : Options()) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// Options that are each fine but cannot go together; empty when there is none.
std::string ConflictIn(const AppOptions& options) {
    if (options.headless && !options.screenshot.empty()) return "--screenshot needs a window: leave out --headless";
    // Because --autoplay accepts nothing below 1, a nonzero count is enough to tell that it was
    // given.
    if (!options.replayFile.empty() && (options.autoplay || !options.inputScript.empty() || options.console || !options.exec.empty())) {
        return "--replay plays the recorded input and commands: leave out --autoplay, --input, --console and --exec";
    }
    if (!options.replayFile.empty() && !options.recordFile.empty()) return "--record and --replay cannot go together";
    if (!options.reportDir.empty() && !options.autoplay) return "--report needs --autoplay N: the report is of the bot's rounds";
    return {};
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine result;
    for (size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
        std::string name = arguments[i], value;
        // Splits at the first equals sign only, so "--exec=NAME a=b" gives the option --exec and
        // the value "NAME a=b". An empty value, as in "--scene=", still goes to apply, which
        // refuses it.
        const bool inlineValue = name.find('=') != std::string::npos;
        if (inlineValue) {
            value = name.substr(name.find('=') + 1);
            name = name.substr(0, name.find('='));
        }
        const OptionSpec* option = FindOption(name);
        if (!option) {
            result.error = "unknown option " + name + " (see --help)";
        } else if (option->valueName && !inlineValue && i + 1 >= arguments.size()) {
            result.error = name + " needs a value: " + name + " " + option->valueName;
        } else if (!option->valueName && inlineValue) {
            result.error = name + " takes no value";
        } else {
            // The increment makes the loop step over the value. That argument is taken whole, so
            // an equals sign or leading dashes in it have no special meaning.
            if (option->valueName && !inlineValue) value = arguments[++i];
            // A repeated option overwrites its earlier value, except --exec, which adds to a list
            // and so keeps the order given.
            if (!option->apply(result.options, value)) result.error = "bad value for " + name + ": \"" + value + "\"";
        }
    }
    // Checked at the end, so the order in which conflicting options were typed makes no
    // difference.
    if (result.error.empty()) result.error = ConflictIn(result.options);
    return result;
}

std::string HelpText() {
    std::string text = "Usage: lifespan [options]\n\nA casual launch-and-fly game. Options:\n";
    for (const OptionSpec& option : Options()) {
        std::string left = std::string("  ") + option.name + (option.valueName ? std::string(" ") + option.valueName : "");
        // Pads the left part to 22 characters: "  --frames N" has 12 and gets 10 spaces. A longer
        // one gets a single space, which also keeps the unsigned subtraction from wrapping around.
        text += left + std::string(left.size() < 22 ? 22 - left.size() : 1, ' ') + option.help + "\n";
    }
    return text;
}
