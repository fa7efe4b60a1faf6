/*
 * Runs scripted input through a whole engine world and checks the frame in which game code sees
 * it. A test schedules events on the script, steps the world, and then reads the probe, which
 * records one Seen entry per frame. FramesWhere turns those records into the list of frame numbers
 * in which a flag was set. Frames count from 1, so seen[0] is frame 1. The last tests cover
 * repeatable runs and the static Input calls with and without an engine behind them.
 */
#include "platform/input/InputProbe.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;
using input_tests::FramesWhere;
using input_tests::InputProbe;
using input_tests::Seen;
using Frames = std::vector<uint64_t>;

namespace {

class ScriptedInputTest : public ::testing::Test {
protected:
    // Adds a new component on each call, so a test calls it once, before stepping, and keeps the
    // reference.
    InputProbe& Probe() { return *probeObject.AddComponent<InputProbe>(); }
    // Members are built in this order: the world has to exist before the probe object is created
    // and before script can refer to its engine.
    testing_support::TestWorld world;
    SceneObject& probeObject = SceneObject::Create("probe");
    ScriptedInput& script = world.engine.script;
};

TEST_F(ScriptedInputTest, AClickPressesInTheFrameItIsAppliedAndReleasesInTheNext) {
    InputProbe& probe = Probe();
    // Uses up frames 1 and 2. A click without a time is applied in the next frame to run, and its
    // release follows one frame later.
    world.Step(2);
    script.Click({120, 340});  // applied in frame 3
    world.Step(4);
    // With braces this is a list holding the single frame number 3, not three zero entries.
    EXPECT_EQ(FramesWhere(probe.seen, &Seen::down), Frames{3});
    EXPECT_EQ(FramesWhere(probe.seen, &Seen::held), Frames{3});
    EXPECT_EQ(FramesWhere(probe.seen, &Seen::up), Frames{4});
    EXPECT_EQ(probe.seen.back().pointer, (Vector3{120, 340, 0})) << "scripted points are already bottom-left pixels";
}

TEST_F(ScriptedInputTest, APressIsHeldEveryFrameUntilItsRelease) {
    InputProbe& probe = Probe();
    script.PressMouse({10, 10}, ScriptTime::AtFrame(5));
    script.ReleaseMouse({10, 10}, ScriptTime::AtFrame(9));
    world.Step(12);
    EXPECT_EQ(FramesWhere(probe.seen, &Seen::down), Frames{5});
    // The release frame does not count as held: down in 5 and up in 9 gives 5 to 8.
    EXPECT_EQ(FramesWhere(probe.seen, &Seen::held), (Frames{5, 6, 7, 8}));
    EXPECT_EQ(FramesWhere(probe.seen, &Seen::up), Frames{9});
    EXPECT_EQ(script.PendingCount(), 0u);
}

TEST_F(ScriptedInputTest, TimedEventsUseUnscaledSecondsSoAPausedGameStillGetsThem) {
    InputProbe& probe = Probe();
    // Scaled time now stands still, so an event timed by it would never come due. On the unscaled
    // clock 0.5 s is reached after 30 frames of 1/60 s.
    Time::SetTimeScale(0);
    script.Click({1, 1}, ScriptTime::AtSeconds(0.5));
    world.Step(40);
    EXPECT_EQ(FramesWhere(probe.seen, &Seen::down), Frames{30}) << "frame 30 is the first at 0.5 s of 1/60 s frames";
}

TEST_F(ScriptedInputTest, AMomentAlreadyPassedAppliesAtTheNextFrame) {
    InputProbe& probe = Probe();
    world.Step(5);
    // Frame 2 is long gone after five steps. The press is applied late, in frame 6, rather than
    // dropped, and the release still follows one frame after it, in frame 7.
    script.TapKey(KeyCode::R, ScriptTime::AtFrame(2));
    world.Step(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::R));
    EXPECT_EQ(probe.seen.back().frame, 6u);
    world.Step(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::R));
    EXPECT_FALSE(Input::GetKey(KeyCode::R));
}

TEST_F(ScriptedInputTest, ADragPressesMovesInEqualStepsAndReleasesAFrameAfterArriving) {
    InputProbe& probe = Probe();
    // Three steps over (30, 60) are (10, 20) each. The press is in frame 2, the moves in 3, 4 and
    // 5, and the release in 6, so the end point is seen while still held.
    script.Drag({0, 0}, {30, 60}, 3, ScriptTime::AtFrame(2));
    world.Step(7);
    EXPECT_EQ(FramesWhere(probe.seen, &Seen::down), Frames{2});
    EXPECT_EQ(FramesWhere(probe.seen, &Seen::held), (Frames{2, 3, 4, 5}));
    EXPECT_EQ(FramesWhere(probe.seen, &Seen::up), Frames{6});
    // Index 2 is frame 3, the first move.
    const std::vector<Vector3> path{probe.seen[2].pointer, probe.seen[3].pointer, probe.seen[4].pointer};
    EXPECT_EQ(path, (std::vector<Vector3>{{10, 20, 0}, {20, 40, 0}, {30, 60, 0}}));
    // One step moves x by 10 pixels, and the axis scales that by a tenth.
    EXPECT_FLOAT_EQ(probe.seen[3].mouseX, 1.0f);
    EXPECT_EQ(probe.seen[1].mouseX, 0.0f) << "a press places the pointer without motion";
}

TEST_F(ScriptedInputTest, EventsDueInOneFrameApplyInTheOrderTheyWereScheduled) {
    // The two keys get opposite orders in the same frame. A ends up released and B ends up held,
    // so sorting by event kind would break one of the two checks.
    script.PressKey(KeyCode::A, ScriptTime::AtFrame(3));
    script.ReleaseKey(KeyCode::A, ScriptTime::AtFrame(3));
    script.ReleaseKey(KeyCode::B, ScriptTime::AtFrame(3));
    script.PressKey(KeyCode::B, ScriptTime::AtFrame(3));
    world.Step(3);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::B));
}

TEST_F(ScriptedInputTest, ScriptedTouchesReachGameCodeWithTheirFingerIds) {
    InputProbe& probe = Probe();
    script.TouchDown(5, {100, 100}, ScriptTime::AtFrame(1));
    script.TouchMove(5, {120, 100}, ScriptTime::AtFrame(2));
    // The tap's finger 8 goes down in frame 2 and up in frame 3 while finger 5 is still down, so
    // both are listed together.
    script.Tap({400, 50}, ScriptTime::AtFrame(2), 8);
    script.TouchUp(5, {120, 100}, ScriptTime::AtFrame(4));
    world.Step(5);
    const std::vector<std::string> touches{probe.seen[0].touches, probe.seen[1].touches, probe.seen[2].touches,
                                           probe.seen[3].touches, probe.seen[4].touches};
    // Each touch reads as finger id, phase number and position. Phases 0 to 3 are Began, Moved,
    // Stationary and Ended; frame 5 is empty because finger 5 ended in frame 4.
    EXPECT_EQ(touches, (std::vector<std::string>{
                           "5:0@100.000000,100.000000;",
                           "5:1@120.000000,100.000000;8:0@400.000000,50.000000;",
                           "5:2@120.000000,100.000000;8:3@400.000000,50.000000;",
                           "5:3@120.000000,100.000000;",
                           "",
                       }));
    // The primary press follows finger 5, from frame 1 until its lift in frame 4. The lift of
    // finger 8 in frame 3 does not end it.
    EXPECT_EQ(FramesWhere(probe.seen, &Seen::held), (Frames{1, 2, 3}));
}

TEST_F(ScriptedInputTest, ClearDropsEverythingNotYetApplied) {
    InputProbe& probe = Probe();
    script.Click({1, 1}, ScriptTime::AtFrame(3));
    script.Drag({0, 0}, {9, 9}, 4);
    world.Step(1);
    EXPECT_GT(script.PendingCount(), 0u);
    script.Clear();
    world.Step(10);
    EXPECT_EQ(FramesWhere(probe.seen, &Seen::down), Frames{1}) << "only the drag's press had been applied";
    // The drag's release was still pending and went with the rest, so no button-up arrives after
    // Clear.
    EXPECT_EQ(FramesWhere(probe.seen, &Seen::up), Frames{});
}

// Runs the same script in a fresh world and returns what game code saw in every frame.
std::vector<Seen> RunScript(void (*schedule)(ScriptedInput&), int frames) {
    // The world is local, so no state is carried from one run to the next.
    testing_support::TestWorld world;
    auto* probe = SceneObject::Create("probe").AddComponent<InputProbe>();
    schedule(world.engine.script);
    world.Step(frames);
    // Returned by value: the records are copied out before the world is destroyed.
    return probe->seen;
}

// Mixes times in frames and in seconds, and overlaps a drag, two fingers and a click, so that the
// merging of both kinds of schedule is exercised. At 1/60 s a frame, the latest time in seconds,
// 0.3, falls near frame 18, well inside the 30 frames that are run.
void BusyScript(ScriptedInput& s) {
    s.Drag({10, 10}, {200, 300}, 7, ScriptTime::AtSeconds(0.1));
    s.Tap({50, 60}, ScriptTime::AtFrame(4), 2);
    s.TouchDown(3, {70, 80}, ScriptTime::AtSeconds(0.05));
    s.TouchMove(3, {75, 90}, ScriptTime::AtFrame(9));
    s.TouchUp(3, {75, 90}, ScriptTime::AtSeconds(0.3));
    s.Click({5, 5}, ScriptTime::AtFrame(20));
    s.Wheel(2, ScriptTime::AtFrame(21));
}

TEST(ScriptedInputDeterminism, TheSameScriptGivesTheSameFramesEveryRun) {
    const std::vector<Seen> first = RunScript(BusyScript, 30);
    const std::vector<Seen> second = RunScript(BusyScript, 30);
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first, second);
    // Two recordings without input would also be equal, so this makes sure that something was
    // pressed.
    EXPECT_FALSE(FramesWhere(first, &Seen::down).empty());
}

TEST(InputFacade, WithNoInputStateEverythingReadsAsIdle) {
    testing_support::LogCapture log;
    // No TestWorld exists in this test, so the calls have no input state to ask and return fixed
    // idle answers.
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector3{});
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::CursorVisible());
    Input::SetCursorLocked(true);
    // The lock request had nowhere to go and is dropped, not remembered.
    EXPECT_FALSE(Input::CursorLocked());
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    // The warning is given once for the whole run of calls, not once per call.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.All();
}

TEST(InputFacade, CursorRequestsLandInTheEnginesStateForTheWindowToApply) {
    testing_support::TestWorld world;
    Input::SetCursorVisible(false);
    Input::SetCursorLocked(true);
    // The requests must still stand after a frame has run, since BeginFrame-style resets apply to
    // input and not to cursor wishes.
    world.Step(1);
    EXPECT_FALSE(world.engine.input.CursorVisible());
    EXPECT_TRUE(world.engine.input.CursorLocked());
}

} // namespace
