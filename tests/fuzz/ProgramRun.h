#pragma once
// Runs a program to its end, or kills it once it has run too long, and tells how it ended:
// a crash is a signal or a sanitizer's report in what it printed.
#include <string>
#include <vector>

namespace fuzz {

struct ProgramRun {
    enum class Ending { Exited, Crashed, Hung, NotRun };  // NotRun: the program could not be started
    Ending ending = Ending::Exited;
    int status = 0;      // the exit status, or the signal that ended it
    std::string output;  // stdout and stderr together
};

ProgramRun RunProgram(const std::vector<std::string>& arguments, double timeoutSeconds, const std::string& outputFile);

} // namespace fuzz
