// The developer sandbox as it ships in data/scenes: it opens on its own, without the services the
// boot scene makes, its fly camera is the main camera, and the turntable turns the seven looks.
#include "game/LevelSegment.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/data/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiFrame.h"
#include "scenery/SPAWNER.h"
#include "scenery/camerarotate.h"
#include "support/MathExpect.h"
#include "support/TestSupport.h"
#include "toolkit/FlyCam.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace platform;

namespace {

class SandboxScene : public ::testing::Test {
protected:
    // ASSERT macros cannot be used in a constructor, so the result is kept in `started` and each
    // test asserts it first.
    SandboxScene() {
        InstallUi(world.engine.runtime);  // as the app does: the track's sign labels are UI
        started = world.engine.StartScene("Sandbox");
        world.Step();
    }

    // The same vector is passed for every root, so the matches of the whole scene collect in one
    // list, root by root.
    template <class T> std::vector<T*> AllInScene() {
        std::vector<T*> found;
        for (const auto& root : SceneManager::GetActiveScene().Roots()) root->GetComponentsInChildren(found, true);
        return found;
    }
    // Holds the keys for `frames` frames; they are up again from the frame after.
    void Hold(std::initializer_list<KeyCode> keys, int frames) {
        // The keys go down together before the first step and come up after the last; the extra
        // step lets the release take effect. A hold of 60 frames counts as one second.
        for (KeyCode key : keys) world.engine.script.PressKey(key);
        world.Step(frames);
        for (KeyCode key : keys) world.engine.script.ReleaseKey(key);
        world.Step();
    }
    camerarotate& Turntable() {
        const std::vector<camerarotate*> turntables = AllInScene<camerarotate>();
        // This check does not stop the test; with no turntable, at(0) then throws instead of
        // reading past the end.
        EXPECT_EQ(turntables.size(), 1u);
        return *turntables.at(0);
    }

    testing_support::LogCapture log;  // first, so that it hears the scene being built
    testing_support::TestWorld world;
    bool started = false;
};

TEST_F(SandboxScene, OpensOnItsOwnWithTheWholeTrackAndAWalkingCrowd) {
    ASSERT_TRUE(started) << log.All();
    world.Step(10 * 60);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << log.All();

    const std::vector<LevelSegment*> segments = AllInScene<LevelSegment>();
    ASSERT_EQ(segments.size(), 7u) << "one segment per age";
    // The sum of the lengths so far: inside the loop it is where the next segment must start, and
    // afterwards where the track ends.
    float end = 0;
    for (LevelSegment* segment : segments) {
        EXPECT_NEAR(segment->GetTransform().Position().z, end, 1e-3f) << "segments lie end to end, the first at 0";
        end += segment->Length();
    }
    int ground = 0;
    for (MeshRenderer* renderer : AllInScene<MeshRenderer>()) {
        if (renderer->GetSceneObject().name != "Ground") continue;
        const float z = renderer->GetTransform().Position().z;
        EXPECT_TRUE(z >= 1000 && z < end) << "ground piece at " << z << ", outside the track from the fifth segment on";
        // The tens of z pick the tone: 1000 gives 100, even and light, and 1010 gives 101, odd and
        // dark.
        const char* tone = (static_cast<int>(z) / 10) % 2 ? "GroundDark" : "GroundLight";
        EXPECT_EQ(renderer->material.Get(), world.engine.resources.Load<Material>(tone)) << "tones alternate, at " << z;
        ++ground;
    }
    // The length is cut to a whole number before the division, so an end at 1255 would ask for 25
    // pieces.
    EXPECT_EQ(ground, static_cast<int>(end - 1000) / 10) << "ten-unit pieces from the fifth segment to the end";

    EXPECT_EQ(AllInScene<SPAWNER>().size(), 2u);
    int walkers = 0;
    // Adds 1 for each root whose name matches; spectators nested under another object are not
    // counted.
    for (const auto& root : SceneManager::GetActiveScene().Roots()) walkers += root->name.starts_with("Spectator");
    // Four from each spawner make the 8, as when they send at 0, 3, 6 and 9 seconds.
    EXPECT_GE(walkers, 8) << "ten seconds of two spawners, each sending one every three seconds at most";
}

TEST_F(SandboxScene, TheFlyCameraIsTheMainCameraFramesTheTurntableAndTheTrackAndFliesWithTheKeys) {
    ASSERT_TRUE(started) << log.All();
    Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    FlyCam* fly = main->GetComponent<FlyCam>();
    ASSERT_NE(fly, nullptr) << "the main camera carries the fly camera";
    Transform& pose = main->GetTransform();
    struct Sight {
        const char* what;
        Vector3 world;
    };
    const Sight sights[] = {{"the turntable", Turntable().GetTransform().Position()},
                            {"the ramp's back rail", {0, 0.8f, -152}},
                            {"the end of the ramp", {0, 3, 8}},
                            {"the third segment", {0, 0, 250}}};
    for (const Sight& sight : sights) {
        const Vector3 seen = main->WorldToViewportPoint(sight.world);
        // Viewport coordinates run from 0 to 1 across the view, so these bounds keep a margin of a
        // twentieth on each side. The test on z is needed as well, since a point behind the camera
        // can still have x and y in range.
        EXPECT_TRUE(seen.z > 0 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f)
            << sight.what << " is in the starting view, at (" << seen.x << ", " << seen.y << ")";
    }

    struct Case {
        const char* name;
        std::initializer_list<KeyCode> keys;
        Vector3 (*direction)(const Transform&);
        float speed;
    };
    // The speeds are read from the component, so other values in the scene data do not break the
    // test. R is checked against the world's up, not the camera's, which matters once the camera
    // is tilted.
    const Case cases[] = {
        {"W", {KeyCode::W}, [](const Transform& t) { return t.Forward(); }, fly->movementSpeed},
        {"shift and S", {KeyCode::LeftShift, KeyCode::S}, [](const Transform& t) { return -t.Forward(); }, fly->fastMovementSpeed},
        {"R", {KeyCode::R}, [](const Transform&) { return Vector3::Up(); }, fly->movementSpeed},
    };
    for (const Case& c : cases) {
        // Each case starts where the one before left the camera, so the start and the direction
        // are taken anew before the keys go down.
        const Vector3 start = pose.Position();
        const Vector3 expected = start + c.direction(pose) * c.speed;
        Hold(c.keys, 60);
        EXPECT_TRUE(test::Near(pose.Position(), expected, 1e-2f)) << c.name << " for one second";
    }
}

TEST_F(SandboxScene, TheTurntableCarriesTheSevenLooksAndTurnsWithAAndD) {
    ASSERT_TRUE(started) << log.All();
    Transform& table = Turntable().GetTransform();
    std::vector<std::string> looks;
    // Names are gathered in child order, so the comparison below also fixes the order of the
    // looks; children with other names are skipped.
    for (const auto& child : table.GetSceneObject().Children()) {
        if (child->name.starts_with("Look")) looks.push_back(child->name);
    }
    const std::vector<std::string> ages{"LookNewborn", "LookToddler", "LookChild", "LookTeen",
                                        "LookAdult",   "LookMiddle",  "LookOld"};
    EXPECT_EQ(looks, ages);

    const Quaternion start = table.Rotation();
    world.Step(30);
    EXPECT_TRUE(test::SameRotation(table.Rotation(), start)) << "still without input";
    Hold({KeyCode::A}, 60);
    EXPECT_NEAR(Quaternion::Angle(start, table.Rotation()), 90, 0.5f) << "A turns it a quarter in one second";
    // Both holds last equally many frames, so the two turns cancel and the tolerance can be far
    // tighter than the half degree above.
    Hold({KeyCode::D}, 60);
    EXPECT_TRUE(test::SameRotation(table.Rotation(), start, 1e-3f)) << "D turns it back";
}

} // namespace
