/*
 * Drives the fly camera through scripted keys, wheel and mouse, then reads where its transform
 * ended up. Input is queued first and takes effect when the world steps, so the order is always
 * script, Step, check. The fixture holds one world and one camera for a test, and table tests put
 * the position back to the origin between cases. Looking is a state of its own: it turns the
 * camera with the mouse and hides and locks the cursor while it lasts.
 */
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "support/TestSupport.h"
#include "toolkit/FlyCam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

using namespace platform;

namespace {

// The tolerance absorbs the rounding that builds up when a move is summed over several frames.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The world is declared before the camera because members are built in that order and the camera's
// scene object needs a running world. The fly component is added last, in the constructor's body.
class Flying : public ::testing::Test {
protected:
    Flying() { fly = camera.AddComponent<FlyCam>(); }

    Transform& Pose() { return camera.GetTransform(); }
    ScriptedInput& Script() { return world.engine.script; }
    // Turns a distance in frames into the absolute frame number the script expects, counted from
    // the frame the runtime has reached.
    ScriptTime NextFrame(int after = 1) { return ScriptTime::AtFrame(world.engine.runtime.frameCount + after); }

    // Holds the keys for `frames` frames (they are up again in the frame after) and returns the
    // distance flown, starting from the origin.
    Vector3 FlyWith(std::initializer_list<KeyCode> keys, int frames) {
        Pose().SetPosition({0, 0, 0});
        for (KeyCode key : keys) Script().PressKey(key);
        world.Step(frames);
        for (KeyCode key : keys) Script().ReleaseKey(key);
        // The extra frame handles the releases. If a key still moved the camera in it, the result
        // would be 7/6 of the expected distance.
        world.Step();
        return Pose().Position();
    }
    // The pointer position never changes; only the delta is meant to turn the camera.
    void MoveMouse(Vector2 delta) { Script().Schedule(InputEvent::PointerMove({270, 480}, delta)); }
    bool CursorFree() { return Input::CursorVisible() && !Input::CursorLocked(); }

    testing_support::TestWorld world;
    SceneObject& camera = SceneObject::Create("Camera");
    FlyCam* fly = nullptr;
};

// At the default 10 units per second, six frames of 1/60 s cover one unit.
TEST_F(Flying, EachKeyFliesAlongItsOwnDirection) {
    // Pitched straight down: forward is world down, up is world forward, right stays right.
    Pose().SetLocalRotation(Quaternion::Euler(90, 0, 0));
    // The pitch separates the camera's axes from the world's. W goes along the view, now (0, -1,
    // 0), and Q along the camera's own up, now (0, 0, 1), while R and F still move straight up and
    // down in the world. Space stands for a key without a function.
    struct Case {
        KeyCode key;
        Vector3 step;
    };
    const Case cases[] = {
        {KeyCode::A, {-1, 0, 0}}, {KeyCode::LeftArrow, {-1, 0, 0}},
        {KeyCode::D, {1, 0, 0}}, {KeyCode::RightArrow, {1, 0, 0}},
        {KeyCode::W, {0, -1, 0}}, {KeyCode::UpArrow, {0, -1, 0}},
        {KeyCode::S, {0, 1, 0}}, {KeyCode::DownArrow, {0, 1, 0}},
        {KeyCode::Q, {0, 0, 1}}, {KeyCode::E, {0, 0, -1}},
        {KeyCode::R, {0, 1, 0}}, {KeyCode::PageUp, {0, 1, 0}},
        {KeyCode::F, {0, -1, 0}}, {KeyCode::PageDown, {0, -1, 0}},
        {KeyCode::Space, {0, 0, 0}},
    };
    for (const Case& c : cases) ExpectNear(FlyWith({c.key}, 6), c.step, std::string(KeyCodeName(c.key)));
}

// Six frames are 0.1 seconds: 10 units a second give 1 unit and the fast speed gives 10, so it is
// 100 a second. Diagonals are not normalised, and a letter with its arrow counts once. At a speed
// of 30 the same flight covers 3 units.
TEST_F(Flying, KeysAddUpAndShiftSwitchesToTheFastSpeed) {
    struct Case {
        const char* name;
        std::initializer_list<KeyCode> keys;
        Vector3 step;
    };
    const Case cases[] = {
        {"W and S cancel", {KeyCode::W, KeyCode::S}, {0, 0, 0}},
        {"W and D go diagonally, sqrt(2) units", {KeyCode::W, KeyCode::D}, {1, 0, 1}},
        {"A, D and W leave forward", {KeyCode::A, KeyCode::D, KeyCode::W}, {0, 0, 1}},
        {"W with its arrow is still one move", {KeyCode::W, KeyCode::UpArrow}, {0, 0, 1}},
        {"left shift", {KeyCode::LeftShift, KeyCode::W}, {0, 0, 10}},
        {"right shift", {KeyCode::RightShift, KeyCode::R}, {0, 10, 0}},
        {"shift alone", {KeyCode::LeftShift}, {0, 0, 0}},
    };
    for (const Case& c : cases) ExpectNear(FlyWith(c.keys, 6), c.step, c.name);
    fly->movementSpeed = 30;
    ExpectNear(FlyWith({KeyCode::D}, 6), {3, 0, 0}, "the speed is a field of the scene data");
}

// One axis unit moves 10 units, or 50 with shift, whatever the frame length: five notches back are
// -0.5 * 10 = -5. The yaw of 90 degrees points the view along x, so the push has to follow the
// view.
TEST_F(Flying, ScrollingPushesAlongTheViewByADistanceThatIgnoresFrameTime) {
    struct Case {
        const char* name;
        float notches;  // 10 notches are one unit of the axis
        bool fast;
        float frameTime;
        float distance;
    };
    const Case cases[] = {
        {"fast, 1/60 s", 10, true, 1.0f / 60, 50}, {"fast, 1/10 s", 10, true, 0.1f, 50},
        {"fast, 1/2 s", 10, true, 0.5f, 50},       {"normal", 10, false, 1.0f / 60, 10},
        {"backwards", -5, false, 0.25f, -5},
    };
    Pose().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    for (const Case& c : cases) {
        Pose().SetPosition({0, 0, 0});
        if (c.fast) Script().PressKey(KeyCode::LeftShift);
        Script().Wheel(c.notches);
        world.engine.runtime.Step(c.frameTime);
        ExpectNear(Pose().Position(), {c.distance, 0, 0}, c.name);
        if (c.fast) Script().ReleaseKey(KeyCode::LeftShift);
        // Three frames without new wheel input show that the push happens once and does not carry
        // on.
        world.Step(3);
        ExpectNear(Pose().Position(), {c.distance, 0, 0}, std::string(c.name) + ", once the wheel is still");
    }
}

// Ten pixels are one axis unit and turn 3 degrees, so -20 pixels take the yaw from 23 to 17. The
// button is read after the turning, which shifts both ends by a frame: the press frame leaves even
// the roll of 15 alone, and the release frame still turns.
TEST_F(Flying, TheMouseTurnsFromTheFrameAfterThePressUntilTheRelease) {
    Pose().SetLocalEulerAngles({10, 20, 15});
    Script().PressMouse({270, 480}, {}, 1);
    MoveMouse({10, 0});
    world.Step();
    ExpectNear(Pose().LocalEulerAngles(), {10, 20, 15}, "the press frame does not turn");
    EXPECT_TRUE(fly->IsLooking());
    EXPECT_FALSE(Input::CursorVisible());
    EXPECT_TRUE(Input::CursorLocked());

    MoveMouse({10, 0});
    world.Step();
    ExpectNear(Pose().LocalEulerAngles(), {10, 23, 0}, "one axis unit right: 3 degrees of yaw, roll forced to 0");
    MoveMouse({0, 10});
    world.Step();
    ExpectNear(Pose().LocalEulerAngles(), {7, 23, 0}, "one axis unit up pitches up");

    Script().ReleaseMouse({270, 480}, {}, 1);
    MoveMouse({-20, 0});
    world.Step();
    ExpectNear(Pose().LocalEulerAngles(), {7, 17, 0}, "the release frame still turns: the button is read last");
    EXPECT_FALSE(fly->IsLooking());
    EXPECT_TRUE(CursorFree());
    MoveMouse({10, 10});
    world.Step();
    ExpectNear(Pose().LocalEulerAngles(), {7, 17, 0}, "free again");
}

// Disabling ends the look within the call, without waiting for a frame, so the cursor cannot stay
// locked. After enabling again the held button is not enough, because a look begins with a press
// and not with a button that is merely down.
TEST_F(Flying, DisablingWhileLookingFreesTheCursorUntilTheNextPress) {
    Script().PressMouse({270, 480}, {}, 1);
    world.Step();
    ASSERT_TRUE(fly->IsLooking());
    fly->SetEnabled(false);
    EXPECT_FALSE(fly->IsLooking());
    EXPECT_TRUE(CursorFree());
    fly->SetEnabled(true);
    MoveMouse({10, 0});
    world.Step();
    ExpectNear(Pose().LocalEulerAngles(), {0, 0, 0}, "the button is still held, but the look stays off");

    Script().ReleaseMouse({270, 480}, {}, 1);
    // The press is set two frames ahead so that the button is seen up in between. Both steps are
    // needed to reach it, and the turning starts in the frame after.
    Script().PressMouse({270, 480}, NextFrame(2), 1);
    world.Step(2);
    EXPECT_TRUE(fly->IsLooking());
    MoveMouse({10, 0});
    world.Step();
    ExpectNear(Pose().LocalEulerAngles(), {0, 3, 0}, "a new press turns again");
}

// Unlike a press, a look started between frames is already on when the next frame reads the mouse,
// so that frame turns. One unit left is -3 degrees, reported as 357. Stopping frees the cursor and
// keeps the angle reached.
TEST_F(Flying, StartAndStopLookingByCode) {
    fly->StartLooking();
    EXPECT_TRUE(fly->IsLooking());
    EXPECT_FALSE(CursorFree());
    MoveMouse({-10, 0});
    world.Step();
    ExpectNear(Pose().LocalEulerAngles(), {0, 357, 0}, "a look started by code turns at once");
    fly->StopLooking();
    EXPECT_TRUE(CursorFree());
    MoveMouse({-10, 0});
    world.Step();
    ExpectNear(Pose().LocalEulerAngles(), {0, 357, 0}, "stopped");
}

} // namespace
