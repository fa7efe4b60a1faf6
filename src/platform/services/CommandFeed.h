#pragma once
// Feeds developer commands to the console from outside the game: the --exec commands given on
// the command line, run in order once start-up is done, and lines typed on standard input
// (--console, headless). Each command's result or error is printed as one line.
//
//   CommandFeed feed(options.exec, options.console);
//   ... every frame, after the first: feed.RunPending(std::cout);
#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

class CommandFeed {
public:
    CommandFeed(std::vector<std::string> execCommands, bool readStandardInput);

    // Runs the --exec commands (the first time) and any complete lines read from standard input.
    // Returns how many commands ran; errors are printed as "error: ..." lines.
    int RunPending(std::ostream& out);
    bool InputClosed() const { return inputClosed; }

private:
    void ReadAvailableInput();
    int RunLine(const std::string& line, std::ostream& out);

    std::vector<std::string> execCommands;
    bool readInput;
    bool inputClosed = false;
    std::string partialLine;
    std::vector<std::string> typed;
};

} // namespace platform
