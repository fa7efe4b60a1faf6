#pragma once
// Recording and replaying a session (SessionFile.h), around a run's frame loop, windowed or
// headless:
//
//   SessionTools session;
//   if (auto stop = session.Prepare(options)) return *stop;   // before the engine is made
//   ... make the engine; session.Attach(engine); start the game ...
//   every frame: engine.runtime.Step(session.FrameTime(engine, dt)); session.AfterFrame(engine, out);
//   return session.Finish(engine, status, out);
//
// Recording notes each input event as the engine applies it, each developer command as it runs
// and each frame's time. A replay plays the recorded events at their frames and the commands
// after theirs, takes no input from the player, keeps the progress it plays in a data folder of
// its own (--data-dir, or a temporary one, never the player's), prints the round lines and says
// at the end whether the rounds and the saved progress came out as recorded.
#include "app/CommandLine.h"
#include "app/RoundLog.h"
#include "app/SessionFile.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace platform {
class Engine;
}

class SessionTools {
public:
    SessionTools() = default;
    ~SessionTools();  // removes a replay's temporary data folder
    SessionTools(const SessionTools&) = delete;
    SessionTools& operator=(const SessionTools&) = delete;

    // For a replay, reads the file, sets the recorded seed, size, scene, fixed step and data, and
    // puts the recorded preference store in the run's data folder; for a recording, notes the
    // settings and the store as it is now. The exit status (2, after one line) when that fails.
    std::optional<int> Prepare(AppOptions& options);
    void Attach(platform::Engine& engine);        // once the engine is made, before the first scene
    bool TakesPlayerInput() const { return !replaying; }
    float FrameTime(const platform::Engine& engine, float frameTime);  // the next frame's time
    void AfterFrame(platform::Engine& engine, std::ostream& out);       // after each frame's step
    int Finish(platform::Engine& engine, int status, std::ostream& out);

private:
    std::optional<int> PrepareReplay(AppOptions& options);
    void PrepareRecording(const AppOptions& options);
    int FinishReplay(platform::Engine& engine, int status, std::ostream& out) const;
    int FinishRecording(platform::Engine& engine, int status);

    Session session;
    bool recording = false, replaying = false;
    std::string recordFile, replayFile, temporaryFolder;
    size_t nextCommand = 0, printedRounds = 0;
    RoundLog rounds;
};
