// The two targets that run the real game: on a copy of the data folder with one file damaged or
// removed, and on a damaged save. Each run plays headless rounds through the autoplay bot.
#include "fuzz/ProgramRun.h"
#include "fuzz/SavedFiles.h"
#include "fuzz/Target.h"
#include "platform/data/JsonText.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <vector>

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr double TIMEOUT_SECONDS = 120;  // a sanitized round takes about a tenth of a second

// One fresh folder per input; kept under another name when the input fails.
class GameTarget : public Target {
protected:
    explicit GameTarget(const TargetOptions& options) : options(options), scratch(fs::path(options.work) / "input") {}

    void StartScratch() {
        fs::remove_all(scratch);
        fs::create_directories(scratch / "user");
    }

    ProgramRun Play(int rounds, int index, const fs::path& dataDir) {
        return RunProgram({options.program, "--headless", "--autoplay", std::to_string(rounds), "--seed", std::to_string(index),
                           "--assets", dataDir.string(), "--data-dir", (scratch / "user").string(), "--frames", "100000"},
                          TIMEOUT_SECONDS, (scratch / "output.txt").string());
    }

    Outcome Judge(const ProgramRun& run, int index, std::string fault) {
        Outcome outcome;
        if (run.ending == ProgramRun::Ending::Crashed) outcome = {Outcome::Kind::Crash, "crashed (status or signal " + std::to_string(run.status) + ")"};
        else if (run.ending == ProgramRun::Ending::Hung) outcome = {Outcome::Kind::Hang, "did not end in time"};
        else if (run.ending == ProgramRun::Ending::NotRun) outcome = {Outcome::Kind::Fault, run.output};
        else if (!fault.empty()) outcome = {Outcome::Kind::Fault, std::move(fault)};
        if (outcome.kind == Outcome::Kind::Fine) return outcome;
        const fs::path kept = fs::path(options.work) / ("finding-" + std::to_string(index));
        fs::remove_all(kept);
        fs::rename(scratch, kept);
        outcome.what += "; input and output in " + kept.string();
        return outcome;
    }

    TargetOptions options;
    fs::path scratch;
};

class DataTarget final : public GameTarget {
public:
    explicit DataTarget(const TargetOptions& options) : GameTarget(options) {
        for (const auto& entry : fs::recursive_directory_iterator(options.dataDir)) {
            if (entry.path().extension() == ".json") files.push_back(fs::relative(entry.path(), options.dataDir));
        }
    }

    Outcome Try(Mutator& mutator, int index) override {
        StartScratch();
        const fs::path data = scratch / "data";
        fs::copy(options.dataDir, data, fs::copy_options::recursive);
        const fs::path& chosen = files[mutator.Below(files.size())];
        const bool remove = mutator.OneIn(12);
        if (remove) fs::remove(data / chosen);
        else WriteFile(data / chosen, mutator.Mutate(ReadFile(data / chosen)));
        WriteFile(scratch / "input.txt", (remove ? "removed " : "changed ") + chosen.string() + "\n");
        return Judge(Play(1, index, data), index, "");
    }

private:
    std::vector<fs::path> files;
};

// Saves a player could have: a new one, one mid-game, one at the levels' limits, one far past
// them (kept as stored), one with a balance near the top of its type.
std::vector<Json> SaveCorpus() {
    auto record = [](int currency, int ramp, int speed, int earnings, float best, int throws) {
        const Json state = {{"currency", currency}, {"strengthUpgradeLevelIndex", ramp}, {"speedUpgradeLevelIndex", speed},
                            {"earningsUpgradeLevelIndex", earnings}, {"bestPosition", best}, {"totalNumberOfThrows", throws}};
        return Json{{"IS_SOUNDS_ENABLED", 1}, {"IS_VIBRATIONS_ENABLED", 0}, {"PersistableStateKey", state.dump()}};
    };
    return {record(0, 0, 0, 0, -1, 0), record(1200, 3, 4, 2, 812.5f, 17), record(662055, 25, 28, 25, 8441.2f, 200),
            record(5, 100000, 100000, 100000, 1e30f, 2147483647), record(2147483600, 1, 1, 2147483647, 0, 5)};
}

// The damage goes to the file, or half the time to the saved record inside it.
std::string DamagedSave(Mutator& mutator, Json save) {
    if (mutator.OneIn(2)) return mutator.Mutate(save.dump(2));
    save["PersistableStateKey"] = mutator.Mutate(save["PersistableStateKey"].get<std::string>());
    return save.dump(2, ' ', false, Json::error_handler_t::replace);
}

// Every key of the damaged save is still in the save, or kept aside with the bad ones.
std::string LostKeys(const Json& before, const fs::path& user) {
    const Json after = Json::parse(ReadFile(user / "prefs.json"), nullptr, false);
    if (!after.is_object()) return "prefs.json is no longer a JSON object";
    bool movedWhole = false;
    const std::set<std::string> aside = KeptAside(user, movedWhole);
    if (movedWhole) return {};  // the whole file was kept aside
    std::string lost;
    for (const auto& item : before.items()) {
        const bool storable = item.value().is_string() || StoredInt(item.value());
        if (!(storable ? after.contains(item.key()) : aside.count(item.key()) > 0)) lost += " '" + item.key() + "'";
    }
    return lost.empty() ? "" : "lost the keys" + lost;
}

class SaveTarget final : public GameTarget {
public:
    explicit SaveTarget(const TargetOptions& options) : GameTarget(options), corpus(SaveCorpus()) {}

    Outcome Try(Mutator& mutator, int index) override {
        StartScratch();
        const std::string damaged = DamagedSave(mutator, corpus[mutator.Below(corpus.size())]);
        WriteFile(scratch / "user" / "prefs.json", damaged);
        WriteFile(scratch / "input.json", damaged);
        const ProgramRun run = Play(2, index, options.dataDir);
        std::string fault;
        if (run.ending == ProgramRun::Ending::Exited && run.status != 0) fault = "the rounds did not end (status " + std::to_string(run.status) + ")";
        // As the store reads it: a text nested past its bound is moved aside whole, and copying
        // such a value (ordered maps copy on growth) would overflow this runner's stack.
        const Json before = platform::ParseJsonText(damaged);
        if (fault.empty() && before.is_object() && run.ending == ProgramRun::Ending::Exited) fault = LostKeys(before, scratch / "user");
        return Judge(run, index, fault);
    }

private:
    std::vector<Json> corpus;
};

} // namespace

std::unique_ptr<Target> MakeDataTarget(const TargetOptions& options) { return std::make_unique<DataTarget>(options); }
std::unique_ptr<Target> MakeSaveTarget(const TargetOptions& options) { return std::make_unique<SaveTarget>(options); }

} // namespace fuzz
