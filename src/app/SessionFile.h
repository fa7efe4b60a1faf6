#pragma once
// A recorded session (--record FILE, --replay FILE): all that makes a run repeat (the seed, the
// settings, the preference store as it began, every input event and developer command with the
// frame it reached the game in, and each frame's time when frames were not fixed) and how it
// ended (the round lines and the saved progress), so that a replay can say whether it ended the
// same. The file is JSON:
//
//   {"lifespanSession": 1, "seed": 1, "size": [540, 960], "scene": "", "assets": "", "fixedStep": true,
//    "startStore": {"PersistableStateKey": "...", "IS_SOUNDS_ENABLED": 0}, "frames": 1800, "frameTimes": [],
//    "input": [{"frame": 120, "event": "mouse-down", "button": 0, "x": 270, "y": 480}, ...],
//    "commands": [{"frame": 1, "line": "SetCurrencyAmount 100"}],
//    "rounds": ["round 1: run 1, close 1, ..."], "endRecord": "{\"currency\":...}"}
//
// Events: key-down and key-up ("key": a KeyCode name), mouse-down and mouse-up ("button", "x",
// "y"), move ("x", "y", and "dx", "dy" when the source gave the motion), wheel ("dx", "dy"),
// touch-down, touch-move, touch-up and touch-cancel ("finger", "x", "y"), text ("text").
// A replay file comes from outside: reading it checks every entry and names the first bad one.
#include "platform/input/InputEvent.h"

#include <cstdint>
#include <string>
#include <vector>

struct RecordedInput {
    uint64_t frame = 0;  // the first frame is 1
    platform::InputEvent event;
};

struct RecordedCommand {
    uint64_t frame = 0;  // run after this frame, as --exec, --console and the console window run theirs
    std::string line;
};

struct Session {
    uint64_t seed = 1;
    int width = 540, height = 960;
    std::string scene;                // empty: build index 0
    std::string assets;               // the game's data folder given with --assets; empty: the installed one
    bool fixedStep = true;
    std::string startStore = "{}";    // the preference store's file as the session began: a JSON object
    uint64_t frames = 0;              // frames the session ran
    std::vector<float> frameTimes;    // one a frame, when frames were not fixed
    std::vector<RecordedInput> inputs;
    std::vector<RecordedCommand> commands;
    std::vector<std::string> rounds;  // the round lines
    std::string endRecord;            // the saved progress at the end
};

bool WriteSession(const std::string& path, const Session& session, std::string& error);
// False, with `error` one line naming the file and the first thing wrong, when the file cannot
// be read or is not a recorded session.
bool ReadSession(const std::string& path, Session& session, std::string& error);
