/*
 * Carries one run through recording or replaying. Prepare picks the mode, then either fills the
 * session from the options and the preference store, or loads it from a file and changes the
 * options to match. From Attach on, a recording appends inputs, commands and frame times to that
 * session, while a replay feeds them back by frame number. Finish writes the session out, or
 * compares its rounds and saved progress with this run's. Prepare has to come before the engine
 * exists, because the engine is made from the options it sets and reads the store it writes.
 */
#include "app/SessionTools.h"

#include "platform/Engine.h"
#include "platform/data/JsonText.h"
#include "platform/services/DeveloperConsole.h"
#include "progression/PersistableStateController.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

namespace {

namespace fs = std::filesystem;

// The store's file as it is before the engine reads it; "{}" for none or one the store could not use either.
std::string StoreText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const nlohmann::ordered_json store = platform::ParseJsonText(std::string(std::istreambuf_iterator<char>(file), {}));
    // The stream tests false when the file could not be opened. The text is dumped from the parsed
    // object, so a recording keeps the store's content but not its spacing.
    return file && store.is_object() ? store.dump() : "{}";
}

std::optional<int> Refuse(const std::string& line) {
    std::fprintf(stderr, "lifespan: %s\n", line.c_str());
    return 2;
}

} // namespace

SessionTools::~SessionTools() {
    // The console's hook captures this object, so a recording that ends without reaching Finish
    // must still be unhooked here.
    if (recording) platform::DeveloperConsole::Instance().onRun = nullptr;
    std::error_code ignored;
    // Only a folder made by PrepareReplay is named here, so one given with --data-dir is kept. The
    // error_code overload keeps a file system error from throwing out of the destructor.
    if (!temporaryFolder.empty()) fs::remove_all(temporaryFolder, ignored);
}

std::optional<int> SessionTools::Prepare(AppOptions& options) {
    if (!options.replayFile.empty()) return PrepareReplay(options);
    if (!options.recordFile.empty()) PrepareRecording(options);
    // Opened to append, so that a run stopped before its end leaves an earlier recording whole.
    if (recording && !std::ofstream(recordFile, std::ios::binary | std::ios::app)) return Refuse("cannot write the session to " + recordFile);
    return std::nullopt;
}

std::optional<int> SessionTools::PrepareReplay(AppOptions& options) {
    std::string error;
    if (!ReadSession(options.replayFile, session, error)) return Refuse(error);
    replaying = true;
    replayFile = options.replayFile;
    options.seed = session.seed;
    options.width = session.width;
    options.height = session.height;
    options.scene = session.scene;
    options.fixedStep = session.fixedStep;
    if (options.dataDir.empty()) options.dataDir = session.assets;
    // --frames can shorten a replay but not lengthen it: with 900 recorded frames, --frames 300
    // plays 300 and --frames 2000 plays 900.
    options.frames = options.frames ? std::min<long>(*options.frames, static_cast<long>(session.frames)) : static_cast<long>(session.frames);
    if (options.userDir.empty()) {
        // The replay's progress is its own: the player's saved game is never touched.
        std::string pattern = (fs::temp_directory_path() / "lifespan-replay-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        if (!mkdtemp(pattern.data())) return Refuse("cannot make a data folder for the replay in " + fs::temp_directory_path().string());
        options.userDir = temporaryFolder = pattern;
    }
    std::error_code made;
    fs::create_directories(options.userDir, made);
    std::ofstream store(options.userDir + "/prefs.json", std::ios::binary | std::ios::trunc);
    // The flush pushes the buffered text out now, so a failed write stops the run before it starts
    // from a partial store. A folder that could not be created above also ends here, since the
    // file in it does not open.
    if (!(store << session.startStore) || !store.flush()) return Refuse("cannot write the replay's saved state into " + options.userDir);
    return std::nullopt;
}

void SessionTools::PrepareRecording(const AppOptions& options) {
    recording = true;
    recordFile = options.recordFile;
    session.seed = options.seed;
    session.width = options.width;
    session.height = options.height;
    session.scene = options.scene;
    session.assets = options.dataDir;
    // A headless run counts as fixed step even without the flag, so FrameTime stores no times for
    // it.
    session.fixedStep = options.headless || options.fixedStep;
    session.startStore = StoreText(platform::EngineOptions::UserDirOr(options.userDir) + "/prefs.json");
}

void SessionTools::Attach(platform::Engine& engine) {
    // Only a replay has inputs at this point; a recording's list is still empty.
    for (const RecordedInput& input : session.inputs) engine.script.Schedule(input.event, platform::ScriptTime::AtFrame(input.frame));
    if (!recording) return;
    engine.inputQueue.onApply = [this, &engine](const platform::InputEvent& event) {
        session.inputs.push_back({engine.runtime.frameCount, event});
    };
    platform::DeveloperConsole::Instance().onRun = [this, &engine](std::string_view line) {
        session.commands.push_back({engine.runtime.frameCount, std::string(line)});
    };
}

// Must be called once per frame, before the step: a recording appends one entry per call, while a
// replay looks entries up by frameCount. A fixed-step session has no entries, so its replay falls
// through to the caller's frameTime.
float SessionTools::FrameTime(const platform::Engine& engine, float frameTime) {
    const size_t frame = engine.runtime.frameCount;
    if (replaying && frame < session.frameTimes.size()) return session.frameTimes[frame];
    if (recording && !session.fixedStep) session.frameTimes.push_back(frameTime);
    return frameTime;
}

void SessionTools::AfterFrame(platform::Engine& engine, std::ostream& out) {
    if (!recording && !replaying) return;
    rounds.Watch();
    if (!replaying) return;
    // nextCommand persists between frames, so each command runs once, in recorded order. With
    // commands at frames 40, 40 and 55, the call at frame 40 runs two and leaves the third until
    // the count reaches 55.
    for (; nextCommand < session.commands.size() && session.commands[nextCommand].frame <= engine.runtime.frameCount; ++nextCommand) {
        const platform::ConsoleResult result = platform::DeveloperConsole::Instance().Execute(session.commands[nextCommand].line);
        out << (result.ok ? "" : "error: ") << result.message << std::endl;
    }
    for (; printedRounds < rounds.Rows().size(); ++printedRounds) out << RoundLine(rounds.Rows()[printedRounds]) << std::endl;
}

int SessionTools::Finish(platform::Engine& engine, int status, std::ostream& out) {
    if (replaying) return FinishReplay(engine, status, out);
    if (recording) return FinishRecording(engine, status);
    return status;
}

int SessionTools::FinishReplay(platform::Engine& engine, int status, std::ostream& out) const {
    const uint64_t played = engine.runtime.frameCount;
    // A replay cut short could differ merely for lack of frames, so nothing is compared and the
    // run's own status stands.
    if (played < session.frames) {
        out << "replay: stopped at frame " << played << " of " << session.frames << ", so it was not checked" << std::endl;
        return status;
    }
    std::vector<std::string> lines;
    for (const RoundRow& row : rounds.Rows()) lines.push_back(RoundLine(row));
    const std::string saved = engine.prefs.GetString(PersistableStateController::PERSISTABLE_STATE_KEY);
    // Rounds are compared as formatted text, so a change to RoundLine's output makes existing
    // recordings differ.
    if (lines != session.rounds || saved != session.endRecord) {
        // When both differ, the message names only the rounds but still appends the two saved
        // texts.
        out << "replay: differs from " << replayFile << ": " << (lines != session.rounds ? "the rounds" : "the saved progress")
            << " came out otherwise" << (saved != session.endRecord ? "; saved " + saved + ", recorded " + session.endRecord : "") << std::endl;
        return status == 0 ? 1 : status;
    }
    out << "replay: the same as recorded: " << played << " frames, " << lines.size() << " rounds, the same saved progress" << std::endl;
    return status;
}

int SessionTools::FinishRecording(platform::Engine& engine, int status) {
    // Both hooks hold the engine by reference, so they are cleared while it still exists.
    platform::DeveloperConsole::Instance().onRun = nullptr;
    engine.inputQueue.onApply = nullptr;
    session.frames = engine.runtime.frameCount;
    session.rounds.clear();
    for (const RoundRow& row : rounds.Rows()) session.rounds.push_back(RoundLine(row));
    session.endRecord = engine.prefs.GetString(PersistableStateController::PERSISTABLE_STATE_KEY);
    std::string error;
    if (!WriteSession(recordFile, session, error)) {
        std::fprintf(stderr, "lifespan: %s\n", error.c_str());
        // A failure status from the run itself is kept; only a 0 becomes 1.
        return status == 0 ? 1 : status;
    }
    std::fprintf(stderr, "record: %s: %llu frames, %zu input events, %zu commands\n", recordFile.c_str(),
                 static_cast<unsigned long long>(session.frames), session.inputs.size(), session.commands.size());
    return status;
}
