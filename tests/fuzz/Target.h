#pragma once
// A fuzz target makes one input from its corpus with the mutator, feeds it to the code under
// test and judges what happened. A failing input is kept under the work folder for a person.
#include "fuzz/Mutator.h"

#include <memory>
#include <string>

namespace fuzz {

struct Outcome {
    enum class Kind { Fine, Crash, Hang, Fault };  // Fault: no crash, but a rule was broken
    Kind kind = Kind::Fine;
    std::string what;  // for the others: what went wrong and where the input is kept
};

struct TargetOptions {
    std::string program;  // the game executable, for the targets that run it
    std::string dataDir;  // the game's data folder
    std::string work;     // scratch space; failing inputs stay here
};

class Target {
public:
    virtual ~Target() = default;
    virtual Outcome Try(Mutator& mutator, int index) = 0;
};

// "data" (the game on damaged data files), "save" (the game on a damaged prefs.json), "prefs"
// (the preference store) or "console" (the developer console's parser); nullptr for others.
std::unique_ptr<Target> MakeTarget(const std::string& name, const TargetOptions& options);
std::unique_ptr<Target> MakeDataTarget(const TargetOptions& options);
std::unique_ptr<Target> MakeSaveTarget(const TargetOptions& options);
std::unique_ptr<Target> MakePrefsTarget(const TargetOptions& options);
std::unique_ptr<Target> MakeConsoleTarget(const TargetOptions& options);

} // namespace fuzz
