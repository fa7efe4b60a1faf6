/*
 * Runs a small street scene from JSON files in a temporary folder and checks what its behaviours
 * have done after four simulated seconds. The fixture writes the templates, controllers, material
 * and scene, and then builds the engine over that folder, so the files must exist first. The test
 * starts the scene by name, steps 240 frames, and reads the results from the live objects and the
 * loaded resources. A log capture spans loading and running, so a warning from either fails the
 * test.
 */
#include "platform/animation/Animator.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/data/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "scenery/SPAWNER.h"
#include "scenery/poses.h"
#include "support/TestSupport.h"
#include "toolkit/FlyCam.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace platform;

namespace {

// Builds a controller whose default state loops, followed by `poseCount` one-second states with no
// loop flag. `firstState` is pasted in unescaped, so it must hold no quote or backslash.
std::string Controller(const std::string& firstState, int poseCount = 0) {
    std::string states = R"({"name": ")" + firstState + R"(", "length": 1, "loop": true})";
    for (int n = 1; n <= poseCount; ++n) {
        // Numbers below ten are padded: n = 2 gives "pose02", the state the test expects for the
        // scene's pose 2, and n = 17 gives "pose17".
        states += R"(, {"name": "pose)" + std::string(n < 10 ? "0" : "") + std::to_string(n) + R"(", "length": 1})";
    }
    return R"({"type": "AnimatorController", "defaultState": ")" + firstState + R"(", "states": [)" + states + "]}";
}

// A street scene written as a designer would: every behaviour and its fields come from JSON.
class StreetScene : public ::testing::Test {
protected:
    StreetScene() {
        data.Write("scenes/build.json", R"({"scenes": ["Street"]})");
        for (int i = 0; i < 4; ++i) {
            const std::string name = "Walker" + std::to_string(i);
            // The templates start on Walk, so finding WalkF on one later shows that the spawner
            // put it there.
            data.Write("templates/" + name + ".json",
                       R"({"name": ")" + name + R"(", "components": [{"type": "Animator", "controller": "@Walk"}]})");
        }
        data.Write("assets/Walk.json", Controller("Walk"));
        data.Write("assets/WalkF.json", Controller("WalkF"));
        data.Write("assets/WalkM.json", Controller("WalkM"));
        data.Write("assets/PoseSet.json", Controller("Stand", 17));
        data.Write("assets/Water.json", R"({"type": "Material", "color": "#3080C0"})");
        data.Write("scenes/Street.json", R"({"objects": [
          {"name": "Street spawner", "position": [0, 0, 10], "components": [{"type": "SPAWNER",
             "characters": ["@Walker0", "@Walker1", "@Walker2", "@Walker3"],
             "F_anim": "@WalkF", "M_anim": "@WalkM", "deviation": 20}]},
          {"name": "Figure", "components": [{"type": "Animator", "controller": "@PoseSet"},
                                            {"type": "poses", "pose": 2}, {"type": "RagDoll"}]},
          {"name": "River", "components": [{"type": "MeshRenderer", "mesh": "@Plane", "material": "@Water"},
                                           {"type": "UW", "ScrollX": 0.1, "ScrollY": 0}]},
          {"name": "Turntable", "components": [{"type": "camerarotate"}]},
          {"name": "Drain", "position": [50, 0, 0],
           "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}, {"type": "DESTROYER"}]},
          {"name": "Dev camera", "components": [{"type": "Camera"},
                                                {"type": "FlyCam", "movementSpeed": 4, "fastZoomSensitivity": 8}]}
        ]})");
        world.emplace(data.Path());
    }
    template <class T> T* Find(const char* object) {
        SceneObject* found = SceneManager::GetActiveScene().Find(object);
        return found ? found->GetComponent<T>() : nullptr;
    }

    // Declared before the world, so the folder outlives it: members are destroyed in reverse
    // order.
    testing_support::TempDir data;
    testing_support::LogCapture log;
    std::optional<testing_support::TestWorld> world;  // made once the data folder is written
};

TEST_F(StreetScene, TheBehavioursReadTheirFieldsAndRunFromData) {
    ASSERT_TRUE(world->engine.StartScene("Street")) << log.All();
    world->Step(4 * 60);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.All();

    Resources& resources = world->engine.resources;
    SPAWNER* spawner = Find<SPAWNER>("Street spawner");
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->characters.size(), 4u);
    EXPECT_EQ(spawner->characters[3].Get(), resources.Load<SceneObject>("Walker3"));
    EXPECT_EQ(spawner->deviation, 20);
    // Walker0 is in the first half of the four templates, the half that receives F_anim.
    auto* walkF = resources.Load<AnimatorController>("WalkF");
    EXPECT_EQ(resources.Load<SceneObject>("Walker0")->GetComponent<Animator>()->Controller(), walkF)
        << "the template itself is given the controller, so its later copies have it";
    // The first copy comes on frame 2 and the next at most 181 frames later, so by frame 183 of
    // the 240 there are two.
    int walkers = 0;
    for (const auto& root : SceneManager::GetActiveScene().Roots()) {
        if (!root->name.starts_with("Walker")) continue;
        ++walkers;
        // Walker3 is last in the list, and a draw among several templates leaves the last one out.
        EXPECT_NE(root->name, "Walker3");
        // The spawner is not rotated, so its right axis is the world's x and the copies keep its z
        // of 10.
        EXPECT_NEAR(root->GetTransform().Position().z, 10, 1e-4f) << "at the spawner, along its right axis";
    }
    EXPECT_GE(walkers, 2);

    EXPECT_EQ(Find<Animator>("Figure")->CurrentStateName(), "pose02");
    EXPECT_FALSE(Find<Animator>("Figure")->Enabled()) << "the rag doll stopped it within four seconds";
    const Vector2 offset = resources.Load<Material>("Water")->MainTextureOffset();
    // At 0.1 per second the offset is about 0.4 by now; the clock is read so that the check
    // follows the real elapsed time.
    EXPECT_NEAR(offset.x, Time::TimeSinceStart() * 0.1f, 1e-4f);
    EXPECT_EQ(offset.y, 0);
    FlyCam* fly = Find<FlyCam>("Dev camera");
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->movementSpeed, 4);
    EXPECT_EQ(fly->fastZoomSensitivity, 8);
    EXPECT_EQ(fly->fastMovementSpeed, 100) << "fields not in the data keep their start values";
}

} // namespace
