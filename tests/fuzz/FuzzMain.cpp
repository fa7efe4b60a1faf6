// The mutation runner: lifespan_fuzz TARGET [--inputs N] [--seed S] [--program PATH]
// [--data DIR] [--work DIR]. It tries N inputs made from the target's corpus, prints one line
// per failing input and a summary, and exits with 1 when any input failed.
#include "fuzz/Target.h"
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

struct Options {
    std::string target;
    int inputs = 100;
    uint64_t seed = 1;
    fuzz::TargetOptions paths{LIFESPAN_EXECUTABLE, LIFESPAN_SOURCE_DATA_DIR, ""};
};

// The loop takes a key and its value together and stops before a key that has no value, so the
// return line has to catch that case. An unknown key fails at once.
bool Parse(int argc, char** argv, Options& options) {
    if (argc < 2) return false;
    options.target = argv[1];
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--inputs") options.inputs = std::atoi(value.c_str());
        else if (key == "--seed") options.seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (key == "--program") options.paths.program = value;
        else if (key == "--data") options.paths.dataDir = value;
        else if (key == "--work") options.paths.work = value;
        else return false;
    }
    // The default folder carries the target and the seed, so runs that differ in either do not
    // overwrite each other's scratch files.
    if (options.paths.work.empty()) {
        options.paths.work = (std::filesystem::temp_directory_path() / ("lifespan-fuzz-" + options.target + "-" + std::to_string(options.seed))).string();
    }
    // Complete pairs leave argc even: "save --inputs 5" gives 4, while "save --inputs" gives 3 and
    // is refused. atoi turns a value with no leading number into 0, which the second test refuses.
    return argc % 2 == 0 && options.inputs > 0;
}

const char* KindName(fuzz::Outcome::Kind kind) {
    switch (kind) {
    case fuzz::Outcome::Kind::Fine: return "fine";
    case fuzz::Outcome::Kind::Crash: return "crash";
    case fuzz::Outcome::Kind::Hang: return "hang";
    case fuzz::Outcome::Kind::Fault: return "fault";
    }
    return "";
}

} // namespace

namespace fuzz {

std::unique_ptr<Target> MakeTarget(const std::string& name, const TargetOptions& options) {
    if (name == "data") return MakeDataTarget(options);
    if (name == "save") return MakeSaveTarget(options);
    if (name == "prefs") return MakePrefsTarget(options);
    if (name == "console") return MakeConsoleTarget(options);
    return nullptr;
}

} // namespace fuzz

int main(int argc, char** argv) {
    Options options;
    // A bad command line and an unknown target name both end as a null target, so one check covers
    // both. Status 2 keeps them apart from the 1 that means failed inputs.
    std::unique_ptr<fuzz::Target> target = Parse(argc, argv, options) ? fuzz::MakeTarget(options.target, options.paths) : nullptr;
    if (!target) {
        std::fprintf(stderr, "usage: lifespan_fuzz data|save|prefs|console [--inputs N] [--seed S] [--program PATH] [--data DIR] [--work DIR]\n");
        return 2;
    }
    platform::Log::SetStderrEnabled(false);  // damaged inputs are meant to be reported; only failures matter here
    std::filesystem::create_directories(options.paths.work);
    // One generator serves the whole run, so input 57 depends on the draws made for inputs 0 to
    // 56. Repeating it takes the same seed and at least 58 inputs.
    fuzz::Mutator mutator(options.seed);
    std::map<fuzz::Outcome::Kind, int> counts;
    for (int i = 0; i < options.inputs; ++i) {
        const fuzz::Outcome outcome = target->Try(mutator, i);
        ++counts[outcome.kind];
        if (outcome.kind != fuzz::Outcome::Kind::Fine) std::printf("input %d: %s: %s\n", i, KindName(outcome.kind), outcome.what.c_str());
    }
    // Indexing the map adds a 0 for a kind that never occurred. With 100 inputs and 97 fine ones,
    // failed is 3 and the exit status is 1.
    const int failed = options.inputs - counts[fuzz::Outcome::Kind::Fine];
    std::printf("fuzz %s: %d inputs (seed %llu): %d crashes, %d hangs, %d other faults\n", options.target.c_str(), options.inputs,
                static_cast<unsigned long long>(options.seed), counts[fuzz::Outcome::Kind::Crash], counts[fuzz::Outcome::Kind::Hang],
                counts[fuzz::Outcome::Kind::Fault]);
    return failed == 0 ? 0 : 1;
}
