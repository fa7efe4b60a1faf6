/*
 * Measures how far a rig turns in half a second under scripted keys and mouse movement, and in
 * which direction. A helper builds a new world for each case, runs thirty frames and returns a
 * signed yaw, which the table of cases compares with the expected angle. Input is scheduled before
 * the step that consumes it.
 */
#include "platform/core/SceneObject.h"
#include "scenery/camerarotate.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

enum class Mouse { Still, Right, Left, Nudge };

// Half a second of input; the mouse moves in every frame so that its axis holds throughout.
float TurnAfterHalfASecond(std::vector<KeyCode> keys, Mouse mouse) {
    testing_support::TestWorld world;
    SceneObject& rig = SceneObject::Create("Rig");
    // The tilt sets the rig's own vertical apart from the world's, so a turn about the wrong axis
    // would lift the forward vector and fail the check on y.
    const Quaternion tilted = Quaternion::Euler(30, 0, 10);
    rig.GetTransform().SetLocalRotation(tilted);
    rig.AddComponent<camerarotate>();
    for (KeyCode key : keys) world.engine.script.PressKey(key);
    const float dx = mouse == Mouse::Right ? 40.0f : mouse == Mouse::Left ? -40.0f : 1.0f;
    for (int frame = 1; frame <= 30; ++frame) {
        if (mouse != Mouse::Still) world.engine.script.Schedule(InputEvent::PointerMove({270, 480}, {dx, 0}));
        world.Step();
    }
    // The turn relative to the start, which must be about the rig's own vertical.
    const Quaternion turn = Quaternion::Inverse(tilted) * rig.GetTransform().LocalRotation();
    const Vector3 forward = turn * Vector3::Forward();
    EXPECT_NEAR(forward.y, 0, 1e-4f) << "turned about its own vertical axis only";
    // The angle between two rotations has no sign, so the side to which forward swings supplies
    // it. This works because no case turns further than 90 degrees.
    return Quaternion::Angle(Quaternion::Identity(), turn) * (forward.x < 0 ? -1.0f : 1.0f);
}

TEST(CameraRotate, KeysAndTheMouseSignEachTurnAtNinetyDegreesPerSecond) {
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        Mouse mouse;
        float degrees;  // yaw after half a second; + swings forward towards +x
    };
    // Keys and mouse add up at 45 degrees each per half second: A with the mouse right gives 90, D
    // with it gives 0.
    const Case cases[] = {
        {"nothing", {}, Mouse::Still, 0},
        {"A", {KeyCode::A}, Mouse::Still, 45},
        {"D", {KeyCode::D}, Mouse::Still, -45},
        {"A and D", {KeyCode::A, KeyCode::D}, Mouse::Still, 0},
        {"mouse right", {}, Mouse::Right, 45},
        {"mouse left", {}, Mouse::Left, -45},
        {"a nudge counts like a sweep", {}, Mouse::Nudge, 45},
        {"A with the mouse right", {KeyCode::A}, Mouse::Right, 90},
        {"D with the mouse right", {KeyCode::D}, Mouse::Right, 0},
        {"other keys", {KeyCode::W, KeyCode::S}, Mouse::Still, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(TurnAfterHalfASecond(c.keys, c.mouse), c.degrees, 0.05f) << c.name;
}

} // namespace
