/*
 * Writes a session that uses every kind of input event, reads it back and compares the fields,
 * then feeds the reader damaged files. Each refusal must be a single line that starts with the
 * file's path and names the faulty field, because that line is what tells a user where to look.
 */
#include "app/SessionFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using platform::InputEvent;
using platform::KeyCode;
using testing_support::TempDir;

namespace {

// Compares floats with ==, so positions and deltas have to survive the file exactly. A field added
// to InputEvent goes unchecked until it is compared here as well.
bool SameEvent(const InputEvent& a, const InputEvent& b) {
    return a.type == b.type && a.key == b.key && a.button == b.button && a.fingerId == b.fingerId && a.position.x == b.position.x &&
           a.position.y == b.position.y && a.delta.x == b.delta.x && a.delta.y == b.delta.y && a.hasDelta == b.hasDelta && a.text == b.text;
}

TEST(SessionFile, EveryKindOfEventAndSettingComesBackAsWritten) {
    Session written;
    written.seed = 77;
    written.width = 720;
    written.height = 1280;
    written.scene = "Game";
    written.fixedStep = false;
    // The inner record is JSON kept as a string inside JSON, so its quotes are escaped twice in
    // the session file. The store is compared as text below, which means key order and spacing
    // must come back unchanged too.
    written.startStore = R"({"IS_SOUNDS_ENABLED":0,"PersistableStateKey":"{\"currency\":5}"})";
    written.frames = 3;
    // 0.0171234f needs more digits than a short decimal form keeps, so rounding in the writer
    // would show in the exact comparison.
    written.frameTimes = {0.016f, 0.0171234f, 0.1f};
    // PointerMove appears with and without a delta because hasDelta must tell them apart. The text
    // event mixes a non-ASCII letter with a quote to exercise encoding and escaping.
    const std::vector<InputEvent> events{
        InputEvent::KeyDown(KeyCode::R), InputEvent::KeyUp(KeyCode::LeftShift), InputEvent::MouseDown(1, {10.25f, 20}),
        InputEvent::MouseUp(0, {11, 21}), InputEvent::PointerMove({1, 2}), InputEvent::PointerMove({3, 4}, {0.5f, -0.5f}),
        InputEvent::Wheel({0, -1}), InputEvent::TouchDown(2, {5, 6}), InputEvent::TouchMove(2, {7, 8}), InputEvent::TouchUp(2, {9, 10}),
        InputEvent::TouchCancel(3, {1, 1}), InputEvent::Text("é\"x"),
    };
    // The twelve events get frames 1 to 12 although the session has only 3 frames, so this test
    // relies on ReadSession not checking one against the other.
    for (size_t i = 0; i < events.size(); ++i) written.inputs.push_back({i + 1, events[i]});
    written.commands = {{2, "SetCurrencyAmount 100"}};
    written.rounds = {"round 1: run 1, close 1"};
    written.endRecord = R"({"currency":3})";
    TempDir folder;
    std::string error;
    ASSERT_TRUE(WriteSession(folder.File("s.json"), written, error)) << error;

    Session read;
    ASSERT_TRUE(ReadSession(folder.File("s.json"), read, error)) << error;
    EXPECT_EQ(read.seed, 77u);
    EXPECT_EQ(read.width, 720);
    EXPECT_EQ(read.scene, "Game");
    EXPECT_FALSE(read.fixedStep);
    EXPECT_EQ(read.startStore, written.startStore);
    EXPECT_EQ(read.frameTimes, written.frameTimes) << "frame times are kept exactly";
    // Stops the test on a wrong count, since the loop below indexes read.inputs by the size of
    // events.
    ASSERT_EQ(read.inputs.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(read.inputs[i].frame, i + 1);
        EXPECT_TRUE(SameEvent(read.inputs[i].event, events[i])) << "event " << i;
    }
    EXPECT_EQ(read.commands[0].line, "SetCurrencyAmount 100");
    EXPECT_EQ(read.rounds, written.rounds);
    EXPECT_EQ(read.endRecord, written.endRecord);
}

TEST(SessionFile, ABadFileIsRefusedWithOneLineNamingWhatIsWrong) {
    // The fields of a valid session without the outer braces. A case adds the braces and one
    // faulty "input", so the complaint can only come from that part.
    const std::string good = R"("lifespanSession": 1, "seed": 1, "size": [540, 960], "scene": "", "assets": "", "fixedStep": true,
        "startStore": {}, "frames": 2, "frameTimes": [], "commands": [], "rounds": [], "endRecord": "")";
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"{\"lifespanSession\": 1,", "is not valid JSON: line 1"},
        {R"({"seed": 1})", "not a session recorded by lifespan --record"},
        {"{" + good + R"(, "input": [{"frame": 1, "event": "jump"}]})", "input[0].event: unknown event \"jump\""},
        {"{" + good + R"(, "input": [{"frame": 1, "event": "key-down", "key": "Nope"}]})", "input[0].key: no key is named \"Nope\""},
        {"{" + good + R"(, "input": [{"frame": -1, "event": "mouse-up", "button": 0, "x": 1, "y": 1}]})", "input[0].frame: expected a whole number >= 0"},
        {"{" + good + R"(, "input": [{"frame": 1, "event": "move", "x": "left", "y": 1}]})", "input[0].x: expected a number"},
        {"{" + good + R"(, "input": {}})", "input: expected a list"},
        {R"({"lifespanSession": 1, "seed": 1, "size": [0, 960]})", "size: expected [width, height]"},
    };
    TempDir folder;
    for (const Case& c : cases) {
        folder.Write("bad.json", c.text);
        Session session;
        std::string error;
        EXPECT_FALSE(ReadSession(folder.File("bad.json"), session, error)) << c.text;
        // rfind with position 0 matches only at the start, so this checks that the message begins
        // with the path.
        EXPECT_EQ(error.rfind(folder.File("bad.json") + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    Session session;
    std::string error;
    EXPECT_FALSE(ReadSession(folder.File("missing.json"), session, error));
    EXPECT_NE(error.find("missing.json: cannot be read"), std::string::npos);
}

} // namespace
