/*
 * Collects commands from a list given up front and from standard input, and runs them through the
 * shared DeveloperConsole. RunPending drives it: it runs the list once, then takes the bytes that
 * are waiting, cuts them into lines and runs those. An unfinished line stays in partialLine across
 * calls until its newline or the end of input arrives.
 */
#include "platform/services/CommandFeed.h"

#include "platform/services/DeveloperConsole.h"

#include <ostream>
#include <poll.h>
#include <unistd.h>

namespace platform {

CommandFeed::CommandFeed(std::vector<std::string> commands, bool readStandardInput)
    : execCommands(std::move(commands)), readInput(readStandardInput) {}

int CommandFeed::RunLine(const std::string& line, std::ostream& out) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) return 0;
    const ConsoleResult result = DeveloperConsole::Instance().Execute(line);
    // endl flushes, so a program reading through a pipe sees each result at once. A failed command
    // still counts as one that ran.
    out << (result.ok ? "" : "error: ") << result.message << std::endl;
    return 1;
}

// Reads what standard input holds now without waiting, so the frame loop never stalls.
void CommandFeed::ReadAvailableInput() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // POLLHUP lets a closed pipe reach read, whose 0 then sets inputClosed and ends the polling
    // for good.
    while (!inputClosed && poll(&input, 1, 0) > 0 && (input.revents & (POLLIN | POLLHUP))) {
        char buffer[512];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            inputClosed = true;
            if (!partialLine.empty()) typed.push_back(std::move(partialLine));  // a last line without its newline
            break;
        }
        for (ssize_t i = 0; i < count; ++i) {
            if (buffer[i] != '\n') {
                partialLine += buffer[i];
                continue;
            }
            typed.push_back(std::move(partialLine));
            // A moved-from string has unspecified content, so it is cleared before the next line
            // is gathered.
            partialLine.clear();
        }
    }
}

int CommandFeed::RunPending(std::ostream& out) {
    int ran = 0;
    for (const std::string& command : execCommands) ran += RunLine(command, out);
    execCommands.clear();
    if (!readInput) return ran;
    ReadAvailableInput();
    std::vector<std::string> lines;
    // Empties typed before the first line runs, so no line is run twice.
    lines.swap(typed);
    for (const std::string& line : lines) ran += RunLine(line, out);
    return ran;
}

} // namespace platform
