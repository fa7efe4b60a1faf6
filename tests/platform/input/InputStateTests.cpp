/*
 * Feeds hand-built events into an InputState one frame at a time and checks what it then reports
 * for keys, buttons, axes, touches and text. Frame drives the tests: it calls BeginFrame, which
 * retires the last frame's edges, motion, text and finished touches, and then applies the new
 * events in order. The state carries over between calls, so what a step expects can depend on the
 * steps before it. Phases flattens the touch list into strings, so that order, finger id and phase
 * are compared together.
 */
#include "platform/input/InputState.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// The enum value is the index, so the table must follow the order of TouchPhase with Began at 0. A
// value past the fifth phase would read beyond the table.
const char* PhaseName(TouchPhase phase) {
    static const char* const names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return names[static_cast<int>(phase)];
}

// "id:Phase" for each touch, in order.
std::vector<std::string> Phases(const InputState& state) {
    std::vector<std::string> out;
    for (const Touch& t : state.Touches()) out.push_back(std::to_string(t.fingerId) + ":" + PhaseName(t.phase));
    return out;
}

// An empty list is still a frame: BeginFrame runs and nothing is applied, which is how the tests
// watch edges, deltas and text expire.
void Frame(InputState& state, const std::vector<InputEvent>& events) {
    state.BeginFrame();
    for (const InputEvent& event : events) state.Apply(event);
}

TEST(InputState, KeyEdgesFollowDownAndUpWithRepeatsIgnored) {
    struct Row {
        const char* what;
        std::vector<InputEvent> events;
        bool held, down, up;
    };
    // The rows share one state and run in order, so "still held" relies on the press in the row
    // before. A down for a held key and an up for a released key give no edge. A tap inside one
    // frame sets both edges, although the key already reads as up when the frame is queried.
    const std::vector<Row> rows{
        {"pressed", {InputEvent::KeyDown(KeyCode::R)}, true, true, false},
        {"still held", {}, true, false, false},
        {"auto-repeat", {InputEvent::KeyDown(KeyCode::R)}, true, false, false},
        {"released", {InputEvent::KeyUp(KeyCode::R)}, false, false, true},
        {"released again", {InputEvent::KeyUp(KeyCode::R)}, false, false, false},
        {"tapped within one frame", {InputEvent::KeyDown(KeyCode::R), InputEvent::KeyUp(KeyCode::R)}, false, true, true},
        {"other key only", {InputEvent::KeyDown(KeyCode::T)}, false, false, false},
    };
    InputState state;
    for (const Row& row : rows) {
        Frame(state, row.events);
        EXPECT_EQ(state.Key(KeyCode::R), row.held) << row.what;
        EXPECT_EQ(state.KeyDown(KeyCode::R), row.down) << row.what;
        EXPECT_EQ(state.KeyUp(KeyCode::R), row.up) << row.what;
    }
    // T went down in the last row and was not released, which shows that the row's event was
    // applied and just left R alone.
    EXPECT_TRUE(state.Key(KeyCode::T));
}

TEST(InputState, KeysAndButtonsOutsideTheirRangesReadAsUpAndChangeNothing) {
    InputState state;
    // Buttons run from 0 to 2, so 3 and -1 lie just outside on either side. None and Count do the
    // same job for the keys.
    Frame(state, {InputEvent::KeyDown(KeyCode::None), InputEvent::KeyDown(KeyCode::Count), InputEvent::MouseDown(3, {5, 5}),
                  InputEvent::MouseDown(-1, {5, 5})});
    EXPECT_FALSE(state.Key(KeyCode::None));
    EXPECT_FALSE(state.KeyDown(KeyCode::Count));
    // Queries need the range check as well as events: a negative code must read as up and not
    // index anything.
    EXPECT_FALSE(state.KeyDown(static_cast<KeyCode>(-4)));
    for (int button : {-1, 0, 1, 2, 3}) EXPECT_FALSE(state.MouseButton(button)) << button;
    // The highest valid button still works after the rejected events, and its press does not spill
    // over to button 0.
    Frame(state, {InputEvent::MouseDown(2, {5, 5})});
    EXPECT_TRUE(state.MouseButtonDown(2));
    EXPECT_FALSE(state.MouseButtonDown(0));
}

TEST(InputState, AxesAreThisFramesPointerMotionAndWheelScaledByATenth) {
    InputState state;
    // Places the pointer first, so that the next frame's motion is measured from (100, 100).
    Frame(state, {InputEvent::PointerMove({100, 100})});
    Frame(state, {InputEvent::PointerMove({110, 100}), InputEvent::PointerMove({130, 80}), InputEvent::Wheel({0, 2})});
    // Moves within a frame add up: x goes 100, 110, 130, which is 30 pixels and reads as 3.0; y
    // drops by 20 and reads as -2.0. The wheel's 2 becomes 0.2.
    EXPECT_FLOAT_EQ(state.Axis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(state.Axis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(state.Axis("Mouse ScrollWheel"), 0.2f);
    Frame(state, {});
    EXPECT_EQ(state.Axis("Mouse X"), 0.0f);
    EXPECT_EQ(state.Axis("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(state.PointerPosition(), (Vector2{130, 80}));
    // A locked cursor reports motion while the position stays put.
    Frame(state, {InputEvent::PointerMove({130, 80}, {-40, 15})});
    // The explicit motion of (-40, 15) wins over the change in position, which is zero here.
    EXPECT_FLOAT_EQ(state.Axis("Mouse X"), -4.0f);
    EXPECT_FLOAT_EQ(state.Axis("Mouse Y"), 1.5f);
}

TEST(InputState, AnUnknownAxisReadsZeroWithOneWarningPerName) {
    testing_support::LogCapture log;
    InputState state;
    Frame(state, {InputEvent::PointerMove({50, 50})});
    // Three reads of one name add one warning and "Vertical" adds the second, hence the count of 2
    // below.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(state.Axis("Horizontal"), 0.0f);
    EXPECT_EQ(state.Axis("Vertical"), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << log.All();
    EXPECT_TRUE(log.Contains("\"Horizontal\""));
    EXPECT_TRUE(log.Contains("\"Vertical\""));
}

TEST(InputState, TouchesRunBeganMovedStationaryEndedAndTheFirstFingerDrivesThePrimaryPress) {
    InputState state;
    const Vector2 a{10, 20}, b{40, 60}, c{300, 400}, d{310, 420};
    Frame(state, {InputEvent::TouchDown(7, a)});
    EXPECT_EQ(Phases(state), (std::vector<std::string>{"7:Began"}));
    EXPECT_TRUE(state.MouseButtonDown(0));
    EXPECT_EQ(state.PointerPosition(), a);

    // Finger 7 came down first and keeps the pointer and the primary press. Its delta is (40, 60)
    // minus (10, 20), so (30, 40).
    Frame(state, {InputEvent::TouchMove(7, b), InputEvent::TouchDown(3, c)});
    EXPECT_EQ(Phases(state), (std::vector<std::string>{"7:Moved", "3:Began"}));
    EXPECT_EQ(state.Touches()[0].deltaPosition, b - a);
    EXPECT_EQ(state.PointerPosition(), b) << "only the first finger moves the pointer";
    EXPECT_FALSE(state.MouseButtonDown(0));
    EXPECT_TRUE(state.MouseButton(0));

    // A frame without events turns both touches Stationary and clears the delta left by the move.
    Frame(state, {});
    EXPECT_EQ(Phases(state), (std::vector<std::string>{"7:Stationary", "3:Stationary"}));
    EXPECT_EQ(state.Touches()[0].deltaPosition, Vector2{});

    // A lifted touch stays listed as Ended for this frame, so it can be read once; the next
    // BeginFrame removes it.
    Frame(state, {InputEvent::TouchUp(7, b)});
    EXPECT_EQ(Phases(state), (std::vector<std::string>{"7:Ended", "3:Stationary"}));
    EXPECT_TRUE(state.MouseButtonUp(0));
    EXPECT_FALSE(state.MouseButton(0)) << "the second finger does not take over the primary press";

    Frame(state, {InputEvent::TouchMove(3, d)});
    EXPECT_EQ(Phases(state), (std::vector<std::string>{"3:Moved"}));
    EXPECT_EQ(state.PointerPosition(), b);

    // Finger 3 never owned the primary press, so lifting it must not raise a second button-up.
    Frame(state, {InputEvent::TouchUp(3, d)});
    EXPECT_EQ(Phases(state), (std::vector<std::string>{"3:Ended"}));
    EXPECT_FALSE(state.MouseButtonUp(0));
    Frame(state, {});
    EXPECT_TRUE(state.Touches().empty());

    Frame(state, {InputEvent::TouchDown(3, c)});
    EXPECT_TRUE(state.MouseButtonDown(0)) << "with no finger down, the next one drives the press again";
}

TEST(InputState, AFingerDownAndUpInOneFrameIsReportedBeganThenEndedNextFrame) {
    for (TouchPhase end : {TouchPhase::Ended, TouchPhase::Canceled}) {
        InputState state;
        const InputEvent lift = end == TouchPhase::Ended ? InputEvent::TouchUp(4, {9, 9}) : InputEvent::TouchCancel(4, {9, 9});
        // Both button edges land in this frame, but the touch can show just one phase at a time,
        // so its end is held back until the next BeginFrame. Without the delay, code that polls
        // phases would miss Began.
        Frame(state, {InputEvent::TouchDown(4, {5, 5}), lift});
        EXPECT_EQ(Phases(state), (std::vector<std::string>{"4:Began"}));
        EXPECT_TRUE(state.MouseButtonDown(0));
        EXPECT_TRUE(state.MouseButtonUp(0));
        Frame(state, {});
        EXPECT_EQ(Phases(state), (std::vector<std::string>{std::string("4:") + PhaseName(end)}));
        // The lift's position is held back together with its phase and appears here, not in the
        // Began frame.
        EXPECT_EQ(state.Touches()[0].position, (Vector2{9, 9}));
        Frame(state, {});
        EXPECT_TRUE(state.Touches().empty());
    }
}

TEST(InputState, EventsForFingersThatAreNotDownAreIgnored) {
    InputState state;
    // Neither event may create a touch, and the stray lift must not release a button that was not
    // pressed.
    Frame(state, {InputEvent::TouchMove(1, {5, 5}), InputEvent::TouchUp(2, {5, 5})});
    EXPECT_TRUE(state.Touches().empty());
    EXPECT_FALSE(state.MouseButtonUp(0));
}

TEST(InputState, TextTypedInAFrameIsKeptForThatFrameOnly) {
    InputState state;
    // Text events append in order, so "he" and "llo" read as one string.
    Frame(state, {InputEvent::Text("he"), InputEvent::Text("llo")});
    EXPECT_EQ(state.Text(), "hello");
    Frame(state, {});
    EXPECT_EQ(state.Text(), "");
}

} // namespace
