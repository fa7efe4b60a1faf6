/*
 * Checks how a JSON script of input events is loaded, scheduled and played through the engine. A
 * test writes the text to a temporary file and loads it into the world's script. It then either
 * steps the world and reads Input, or looks at the log and the number of pending events. Loops
 * over several files share one log, so they clear it before each load.
 */
#include "platform/input/InputProbe.h"
#include "platform/input/Input.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;
using input_tests::FramesWhere;
using input_tests::InputProbe;
using input_tests::Seen;
using Frames = std::vector<uint64_t>;

namespace {

class InputScriptFile : public ::testing::Test {
protected:
    std::string Write(const std::string& text) {
        files.Write("script.json", text);
        return files.File("script.json");
    }
    testing_support::TempDir files;
    testing_support::LogCapture log;
    testing_support::TestWorld world;
    // Refers into `world`, so it has to be declared after it: members are initialised in
    // declaration order.
    ScriptedInput& script = world.engine.script;
};

TEST_F(InputScriptFile, EveryEventKindPlaysAtItsFrameOrTime) {
    auto* probe = SceneObject::Create("probe").AddComponent<InputProbe>();
    // The entries are not sorted by frame; playback follows the frame or time given, not the
    // position in the list.
    const std::string path = Write(R"([
        {"frame": 2, "event": "click", "x": 100, "y": 200},
        {"time": 0.1, "event": "press", "x": 10, "y": 20, "button": 0},
        {"frame": 7, "event": "move", "x": 40, "y": 20},
        {"frame": 8, "event": "release", "x": 40, "y": 20},
        {"frame": 3, "event": "tap-key", "key": "r"},
        {"frame": 4, "event": "key-down", "key": "LeftShift"},
        {"frame": 9, "event": "key-up", "key": "LeftShift"},
        {"frame": 5, "event": "wheel", "delta": -3},
        {"frame": 5, "event": "press", "x": 1, "y": 1, "button": 1}
    ])");
    EXPECT_TRUE(script.LoadFile(path)) << log.All();
    std::vector<std::string> keys;
    for (int frame = 1; frame <= 9; ++frame) {
        world.Step(1);
        keys.push_back(std::string(Input::GetKeyDown(KeyCode::R) ? "R" : "") + (Input::GetKey(KeyCode::LeftShift) ? "S" : "") +
                       (Input::GetAxis("Mouse ScrollWheel") != 0 ? "W" : "") + (Input::GetMouseButtonDown(1) ? "B" : ""));
    }
    // Shift goes down in frame 4 and up in frame 9, so S shows in frames 4 to 8. The tap of R, the
    // wheel and button 1 show in a single frame.
    EXPECT_EQ(keys, (std::vector<std::string>{"", "", "R", "S", "SWB", "S", "S", "S", ""}));
    // The click of frame 2 is released in frame 3, and the press timed at 0.1 lands in frame 6.
    // Frame 5 is absent because its press is of button 1, not the primary one.
    EXPECT_EQ(FramesWhere(probe->seen, &Seen::down), (Frames{2, 6}));
    EXPECT_EQ(FramesWhere(probe->seen, &Seen::up), (Frames{3, 8}));
    // Index 6 is frame 7, where the pointer goes from x 10 to 40: 30 pixels read as 3.0 on the
    // axis.
    EXPECT_FLOAT_EQ(probe->seen[6].mouseX, 3.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.All();
}

TEST_F(InputScriptFile, EachBadEntryGetsOneLineNamingTheFileAndEntryAndIsSkipped) {
    struct Row {
        const char* entry;
        const char* message;
    };
    const std::vector<Row> rows{
        {R"(42)", "expected an object"},
        {R"({"event": "click", "x": 1, "y": 2})", "exactly one of \"frame\""},
        {R"({"frame": 1, "time": 2, "event": "click", "x": 1, "y": 2})", "exactly one of \"frame\""},
        {R"({"frame": -1, "event": "click", "x": 1, "y": 2})", "\"frame\" must be a whole number"},
        {R"({"frame": 1.5, "event": "click", "x": 1, "y": 2})", "\"frame\" must be a whole number"},
        {R"({"time": "soon", "event": "click", "x": 1, "y": 2})", "\"time\" must be a number"},
        {R"({"frame": 1})", "needs an \"event\""},
        {R"({"frame": 1, "event": "jump"})", "unknown event \"jump\""},
        {R"({"frame": 1, "event": "click", "x": 1})", "needs a number \"y\""},
        {R"({"frame": 1, "event": "move", "x": "left", "y": 1})", "\"x\" must be a number"},
        {R"({"frame": 1, "event": "press", "x": 1, "y": 1, "button": 3})", "\"button\" must be 0"},
        {R"({"frame": 1, "event": "key-down"})", "needs a \"key\""},
        {R"({"frame": 1, "event": "tap-key", "key": "Hyper"})", "\"key\" must name a key"},
        {R"({"frame": 1, "event": "key-up", "key": "None"})", "\"key\" must name a key"},
        {R"({"frame": 1, "event": "wheel"})", "needs a number \"delta\""},
        {R"({"frame": 1, "event": "click", "x": 1, "y": 1, "buton": 1})", "unknown key \"buton\""},
    };
    for (const Row& row : rows) {
        log.lines.clear();
        // Without this the good entry's events would pile up from row to row and spoil the count
        // below.
        script.Clear();
        const std::string path = Write(std::string(R"([{"frame": 1, "event": "tap-key", "key": "A"}, )") + row.entry + "]");
        EXPECT_FALSE(script.LoadFile(path)) << row.entry;
        ASSERT_EQ(log.lines.size(), 1u) << row.entry << "\n" << log.All();
        const std::string& line = log.lines[0].second;
        // The good entry is element 0 of the list and the bad one element 1, hence [1].
        EXPECT_EQ(line.rfind(path + ": [1]: ", 0), 0u) << line;
        EXPECT_NE(line.find(row.message), std::string::npos) << "entry " << row.entry << " gave: " << line;
        // A tap-key entry counts as two pending events, so 2 means the good entry was kept and the
        // bad one added nothing.
        EXPECT_EQ(script.PendingCount(), 2u) << "the good entry still plays: " << row.entry;
    }
}

TEST_F(InputScriptFile, AFileThatCannotBeUsedSchedulesNothingAfterOneLine) {
    // The first text is 13 characters long, so column 14 is the point just past its end.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[{\"frame\": 1,", ": is not valid JSON: line 1, column 14: syntax error"},
        {R"({"frame": 1, "event": "click", "x": 1, "y": 1})", ": expected a JSON list"},
    };
    for (const auto& [text, message] : cases) {
        log.lines.clear();
        const std::string path = Write(text);
        EXPECT_FALSE(script.LoadFile(path)) << text;
        ASSERT_EQ(log.lines.size(), 1u) << text;
        EXPECT_NE(log.lines[0].second.find(path + message), std::string::npos) << log.All();
    }
    log.lines.clear();
    EXPECT_FALSE(script.LoadFile(files.File("missing.json")));
    EXPECT_TRUE(log.Contains("missing.json: cannot read"));
    // The script is not cleared in this test, so zero here covers all three failed loads.
    EXPECT_EQ(script.PendingCount(), 0u);
}

} // namespace
