/*
 * Checks which animation state a figure plays for a given pose number: a listed pose, a random one
 * for numbers above the range, or none. Figures share one controller whose states are named by the
 * same helper that the expectations use. They are built first, and a single step then makes the
 * choice.
 */
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "scenery/poses.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace platform;

namespace {

// Pads to two digits, so 7 gives "pose07" and 12 gives "pose12".
std::string PoseName(int number) { return std::string(number < 10 ? "pose0" : "pose") + std::to_string(number); }

class Posing : public ::testing::Test {
protected:
    Posing() {
        // Idle is the default state, so finding it still playing means that no pose was chosen.
        controller.defaultState = "Idle";
        controller.states.push_back({"Idle", 1, true, "", {}});
        for (int n = 1; n <= 17; ++n) controller.states.push_back({PoseName(n), 1, true, "", {}});
    }
    // A posed figure, made before the frame in which its pose is chosen.
    poses& Figure(int pose) {
        SceneObject& body = SceneObject::Create("Figure");
        // The body stays inactive until the controller and the number are set, so neither
        // component starts without them.
        body.SetActive(false);
        body.AddComponent<Animator>()->SetController(&controller);
        poses* picker = body.AddComponent<poses>();
        picker->pose = pose;
        body.SetActive(true);
        return *picker;
    }
    static std::string Playing(const poses& picker) { return picker.GetComponent<Animator>()->CurrentStateName(); }

    testing_support::TestWorld world;
    AnimatorController controller;
};

TEST_F(Posing, EachNumberFrom1To17PlaysItsOwnPose) {
    std::vector<poses*> figures;
    for (int n = 1; n <= 17; ++n) figures.push_back(&Figure(n));
    world.Step();
    for (int n = 1; n <= 17; ++n) EXPECT_EQ(Playing(*figures[n - 1]), PoseName(n)) << "pose " << n;
}

TEST_F(Posing, ANumberAbove17DrawsOneOfTheFirstSixteen) {
    std::vector<poses*> figures;
    // 18 is just past the range and 1000 far past it. With an even draw, the chance that 200
    // figures miss one of sixteen poses is about 16 * (15/16)^200, or 0.00004.
    for (int i = 0; i < 200; ++i) figures.push_back(&Figure(i % 2 ? 18 : 1000));
    world.Step();
    std::set<std::string> seen;
    for (poses* figure : figures) {
        // The drawn number replaces the one that was set, so the field tells which pose to expect.
        EXPECT_GE(figure->pose, 1);
        EXPECT_LE(figure->pose, 16) << "pose 17 is never drawn";
        EXPECT_EQ(Playing(*figure), PoseName(figure->pose));
        seen.insert(Playing(*figure));
    }
    EXPECT_EQ(seen.size(), 16u) << "every one of the sixteen comes up";
}

TEST_F(Posing, ZeroOrBelowPlaysNothing) {
    poses& zero = Figure(0);
    poses& negative = Figure(-4);
    world.Step();
    EXPECT_EQ(Playing(zero), "Idle");
    EXPECT_EQ(Playing(negative), "Idle");
    EXPECT_EQ(negative.pose, -4);
}

TEST_F(Posing, AFigureWithoutAnAnimatorIsReported) {
    testing_support::LogCapture log;
    SceneObject::Create("Statue").AddComponent<poses>()->pose = 3;
    world.Step(3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("\"pose03\"")) << log.All();
}

} // namespace
