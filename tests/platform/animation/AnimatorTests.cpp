#include "platform/animation/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class Animation : public ::testing::Test {
protected:
    Animation() {
        AnimationState idle{"Idle", 1, true, "", {{"Arm", AnimatedProperty::Rotation, {{0, {0, 0, 0}}, {1, {0, 0, 90}}}}}};
        AnimationState press{"Press", 0.5f, false, "Idle", {{"", AnimatedProperty::Scale, {{0, {1, 1, 1}}, {0.5f, {0.5f, 0.5f, 0.5f}}}}}};
        AnimationState land{"Land", 2, false, "", {{"Arm/Hand", AnimatedProperty::Position, {{0, {0, 0, 0}}, {2, {0, 4, 0}}}}}};
        controller.defaultState = "Idle";
        controller.states = {idle, press, land};
        controller.transitions = {{"Press", "", "Press"}, {"Land", "Idle", "Land"}};
        SceneObject& body = SceneObject::Create("Body");
        arm = &SceneObject::Create("Arm").GetTransform();
        arm->SetParent(&body.GetTransform(), false);
        hand = &SceneObject::Create("Hand").GetTransform();
        hand->SetParent(arm, false);
        hand->SetLocalPosition({1, 1, 1});
        body.SetActive(false);
        animator = body.AddComponent<Animator>();
        animator->SetController(&controller);
        body.SetActive(true);
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) runtime.StepFixed();
    }
    Runtime runtime;
    AnimatorController controller;
    Animator* animator = nullptr;
    Transform* arm = nullptr;
    Transform* hand = nullptr;
};

TEST_F(Animation, TheDefaultStatePlaysAndLoops) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    Seconds(0.5f);
    EXPECT_NEAR(arm->LocalEulerAngles().z, 45, 0.5f);
    Seconds(1);
    EXPECT_NEAR(arm->LocalEulerAngles().z, 45, 0.5f) << "looped back";
}

TEST_F(Animation, TriggersFollowTheirTransitionsAndEndedStatesGoOn) {
    animator->SetTrigger("Nothing");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("Press");
    EXPECT_EQ(animator->CurrentStateName(), "Press");
    animator->SetTrigger("Land");
    EXPECT_EQ(animator->CurrentStateName(), "Press") << "Land only leads on from Idle";
    Seconds(0.25f);
    EXPECT_NEAR(animator->GetTransform().LocalScale().x, 0.75f, 0.01f);
    Seconds(0.3f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("Land");
    Seconds(3);
    EXPECT_EQ(animator->CurrentStateName(), "Land");
    EXPECT_NEAR(hand->LocalPosition().y, 4, 1e-4) << "a state that ends without a next one holds its last pose";
}

TEST_F(Animation, SpeedScalesPlaybackAndTheReportedLength) {
    animator->Play("Land");
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 2);
    animator->speed = 2;
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 1);
    Seconds(0.5f);
    EXPECT_NEAR(hand->LocalPosition().y, 2, 0.05f);
}

TEST_F(Animation, RebindReturnsToTheDefaultStateAndTheRestPoses) {
    animator->Play("Land");
    Seconds(1);
    animator->Rebind();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(hand->LocalPosition(), (Vector3{1, 1, 1}));
}

TEST_F(Animation, ASwitchedOffAnimatorHoldsItsPose) {
    Seconds(0.25f);
    const float held = arm->LocalEulerAngles().z;
    animator->SetEnabled(false);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(arm->LocalEulerAngles().z, held);
}

TEST_F(Animation, APartDestroyedWhileItsStatePlaysIsLeftOutAndTheOthersGoOn) {
    controller.states[0].tracks.push_back({"Arm/Hand", AnimatedProperty::Position, {{0, {0, 0, 0}}, {1, {0, 2, 0}}}});
    animator->Rebind();
    Seconds(0.5f);
    EXPECT_NEAR(hand->LocalPosition().y, 1, 0.05f);
    DestroyImmediate(&hand->GetSceneObject());
    Seconds(0.25f);
    EXPECT_NEAR(arm->LocalEulerAngles().z, 67.5f, 0.5f);
}

TEST_F(Animation, AnotherControllerDrivesThePartsItNames) {
    AnimatorController other;
    other.defaultState = "Reach";
    other.states = {{"Reach", 1, true, "", {{"Arm/Hand", AnimatedProperty::Position, {{0, {0, 0, 0}}, {1, {0, 0, 4}}}}}}};
    Seconds(0.5f);
    animator->SetController(&other);
    EXPECT_EQ(animator->CurrentStateName(), "Reach");
    Seconds(0.5f);
    EXPECT_NEAR(hand->LocalPosition().z, 2, 0.05f);
    EXPECT_NEAR(arm->LocalEulerAngles().z, 0, 1e-3f) << "the arm went back to its rest pose and nothing moves it now";
    animator->SetController(&controller);
    Seconds(0.25f);
    EXPECT_NEAR(arm->LocalEulerAngles().z, 22.5f, 0.5f);
    EXPECT_EQ(hand->LocalPosition(), (Vector3{1, 1, 1})) << "the hand's rest pose came back with the first controller";
}

} // namespace
