/*
 * Plays small puppets of a body, an arm and a hand through an Animator in fixed frames and checks
 * the poses written to their transforms. The first tests cover playback on the fixture's
 * controller: looping, triggers, speed, rebinding, switching off and changing controllers. The
 * later ones add a camera and compare an animator that may skip writing poses with a twin that
 * does not, so the saving must not change what is seen. Tracks name a part by its path below the
 * animator's object, and an empty path means that object itself.
 */
#include "platform/animation/Animator.h"
#include "platform/core/Layers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// A body with an arm holding a hand, animated by `controller`.
struct Puppet {
    Animator* animator = nullptr;
    Transform* arm = nullptr;
    Transform* hand = nullptr;
};

// The body is inactive while the animator is set up, so the controller and the culling flag are in
// place before it first becomes active.
Puppet MakePuppet(AnimatorController& controller, Vector3 at = {}, bool cullBehindCamera = false) {
    Puppet puppet;
    SceneObject& body = SceneObject::Create("Body");
    body.GetTransform().SetLocalPosition(at);
    puppet.arm = &SceneObject::Create("Arm").GetTransform();
    puppet.arm->SetParent(&body.GetTransform(), false);
    puppet.hand = &SceneObject::Create("Hand").GetTransform();
    puppet.hand->SetParent(puppet.arm, false);
    // A rest pose away from zero, so that a return to rest can be told from the first key of a
    // track, which is often zero.
    puppet.hand->SetLocalPosition({1, 1, 1});
    body.SetActive(false);
    puppet.animator = body.AddComponent<Animator>();
    puppet.animator->cullBehindCamera = cullBehindCamera;
    puppet.animator->SetController(&controller);
    body.SetActive(true);
    return puppet;
}

class Animation : public ::testing::Test {
protected:
    Animation() {
        // The values are name, length in seconds, whether it loops, the state that follows, and
        // the tracks. Idle turns the arm by 90 degrees a second.
        AnimationState idle{"Idle", 1, true, "", {{"Arm", AnimatedProperty::Rotation, {{0, {0, 0, 0}}, {1, {0, 0, 90}}}}}};
        // Shrinks the body to half size in 0.5 s and then goes on to Idle.
        AnimationState press{"Press", 0.5f, false, "Idle", {{"", AnimatedProperty::Scale, {{0, {1, 1, 1}}, {0.5f, {0.5f, 0.5f, 0.5f}}}}}};
        // Raises the hand by 2 units a second and has no state to follow it.
        AnimationState land{"Land", 2, false, "", {{"Arm/Hand", AnimatedProperty::Position, {{0, {0, 0, 0}}, {2, {0, 4, 0}}}}}};
        controller.defaultState = "Idle";
        controller.states = {idle, press, land};
        // The values are trigger, source state and target state: Land is taken from Idle alone.
        controller.transitions = {{"Press", "", "Press"}, {"Land", "Idle", "Land"}};
        const Puppet puppet = MakePuppet(controller);
        animator = puppet.animator;
        arm = puppet.arm;
        hand = puppet.hand;
    }
    // Rounds to whole frames at 60 a second: 0.25 gives 15 and 0.3 gives 18. The expected angles
    // below depend on StepFixed advancing 1/60 s.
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
    // 1.5 s in total wraps round to 0.5 s, the same 45 degrees as before.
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
    // Half way through Press the scale is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(animator->GetTransform().LocalScale().x, 0.75f, 0.01f);
    Seconds(0.3f);
    // After 0.55 s Press has run out. The Land trigger refused earlier was not kept, or Idle would
    // have left for Land by now.
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("Land");
    Seconds(3);
    EXPECT_EQ(animator->CurrentStateName(), "Land");
    EXPECT_NEAR(hand->LocalPosition().y, 4, 1e-4) << "a state that ends without a next one holds its last pose";
}

TEST_F(Animation, SpeedScalesPlaybackAndTheReportedLength) {
    animator->Play("Land");
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 2);
    // The reported length is the playing time, 2 s / 2 = 1 s. Half a second then covers 1 s of the
    // state, which puts the hand at y 2.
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

// The hand is posed by two states and a path that names nothing sits between: its rest pose is
// the one from before the first of them, however many states have written it since.
TEST_F(Animation, RebindRestoresThePoseBeforeTheFirstStateThatMovedAPart) {
    // A track with a single key holds its value, so Reach keeps the hand at y 9. The track before
    // it finds no part and must not upset the binding of the one after.
    controller.states.push_back({"Reach", 1, false, "", {{"Arm/Nothing", AnimatedProperty::Scale, {{0, {2, 2, 2}}}},
                                                         {"Arm/Hand", AnimatedProperty::Position, {{0, {0, 9, 0}}}}}});
    animator->Play("Land");
    Seconds(1);
    // The hand is at y 2 here; taking its rest pose again at this point would bring it back to the
    // wrong place.
    animator->Play("Reach");
    Seconds(0.5f);
    ASSERT_NEAR(hand->LocalPosition().y, 9, 1e-4);
    animator->Play("Land");
    Seconds(0.5f);
    animator->Rebind();
    EXPECT_EQ(hand->LocalPosition(), (Vector3{1, 1, 1}));
    EXPECT_NEAR(arm->LocalEulerAngles().z, 0, 1e-4) << "the arm, bound by the default state, is back at rest too";
}

TEST_F(Animation, ASwitchedOffAnimatorHoldsItsPose) {
    Seconds(0.25f);
    // About 22.5 degrees, a quarter of the way, so an animator that kept running would show a
    // clear difference.
    const float held = arm->LocalEulerAngles().z;
    animator->SetEnabled(false);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(arm->LocalEulerAngles().z, held);
}

TEST_F(Animation, APartDestroyedWhileItsStatePlaysIsLeftOutAndTheOthersGoOn) {
    controller.states[0].tracks.push_back({"Arm/Hand", AnimatedProperty::Position, {{0, {0, 0, 0}}, {1, {0, 2, 0}}}});
    // The track was added to the controller while Idle was already playing; rebinding makes the
    // animator take it up and start from the beginning.
    animator->Rebind();
    Seconds(0.5f);
    EXPECT_NEAR(hand->LocalPosition().y, 1, 0.05f);
    // The hand pointer must not be used after this, so only the arm is checked: 0.75 s * 90 = 67.5
    // degrees.
    DestroyImmediate(&hand->GetSceneObject());
    Seconds(0.25f);
    EXPECT_NEAR(arm->LocalEulerAngles().z, 67.5f, 0.5f);
}

TEST_F(Animation, AnotherControllerDrivesThePartsItNames) {
    AnimatorController other;
    other.defaultState = "Reach";
    other.states = {{"Reach", 1, true, "", {{"Arm/Hand", AnimatedProperty::Position, {{0, {0, 0, 0}}, {1, {0, 0, 4}}}}}}};
    Seconds(0.5f);
    // The arm stands at about 45 degrees here. The new controller has no track for it, so the
    // change itself must put it back to rest.
    animator->SetController(&other);
    EXPECT_EQ(animator->CurrentStateName(), "Reach");
    Seconds(0.5f);
    EXPECT_NEAR(hand->LocalPosition().z, 2, 0.05f);
    EXPECT_NEAR(arm->LocalEulerAngles().z, 0, 1e-3f) << "the arm went back to its rest pose and nothing moves it now";
    // Idle starts again from zero, not from where it was left, so 0.25 s gives 22.5 degrees. It
    // also leaves the animator on the fixture's controller before the local one goes out of scope.
    animator->SetController(&controller);
    Seconds(0.25f);
    EXPECT_NEAR(arm->LocalEulerAngles().z, 22.5f, 0.5f);
    EXPECT_EQ(hand->LocalPosition(), (Vector3{1, 1, 1})) << "the hand's rest pose came back with the first controller";
}

// Poses compared bit for bit: a culled animator must show exactly what it would have shown.
void ExpectSamePose(const Puppet& culled, const Puppet& twin, const char* when) {
    for (auto [a, b] : {std::pair{&culled.animator->GetTransform(), &twin.animator->GetTransform()},
                        std::pair{culled.arm, twin.arm}, std::pair{culled.hand, twin.hand}}) {
        // Components are compared exactly, without a tolerance, so even a quaternion of opposite
        // sign for the same rotation would count as different.
        const Quaternion qa = a->LocalRotation(), qb = b->LocalRotation();
        EXPECT_TRUE(qa.x == qb.x && qa.y == qb.y && qa.z == qb.z && qa.w == qb.w) << when;
        EXPECT_EQ(a->LocalPosition(), b->LocalPosition()) << when;
        EXPECT_EQ(a->LocalScale(), b->LocalScale()) << when;
    }
}

TEST_F(Animation, BehindEveryCameraPosesWaitAndAreWhatTheyWouldHaveBeenWhenSeen) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    // The camera at the origin looks along positive z, so both puppets stand behind it; the twin
    // has no culling flag and is posed all the time.
    const Puppet culled = MakePuppet(controller, {0, 0, -50}, true);
    const Puppet twin = MakePuppet(controller, {0, 0, -50});
    Seconds(0.3f);
    EXPECT_EQ(culled.arm->LocalEulerAngles().z, 0) << "50 units behind the camera nothing is written";
    EXPECT_NEAR(twin.arm->LocalEulerAngles().z, 27, 0.5f);

    culled.animator->SetTrigger("Press");
    twin.animator->SetTrigger("Press");
    // Press has no track for the arm, so the angle Idle had reached must be written when the state
    // changes or it would be lost.
    ExpectSamePose(culled, twin, "a new state starts from the pose the old one had reached");
    Seconds(0.6f);
    // From here the puppets are 50 units in front. The camera moves before the step, so that this
    // one frame has to bring the skipped pose up to date.
    eye.GetTransform().SetLocalPosition({0, 0, -100});
    runtime.StepFixed();
    ExpectSamePose(culled, twin, "seen again, after the pressed state ran into the idle one unseen");

    eye.GetTransform().SetLocalPosition({0, 0, 0});
    Seconds(0.2f);
    // A disabled animator gets no further frame to catch up in, so switching off must write the
    // pose that is still owed.
    culled.animator->SetEnabled(false);
    twin.animator->SetEnabled(false);
    ExpectSamePose(culled, twin, "switched off while unseen, it freezes in the pose it had reached");

    eye.GetTransform().SetLocalPosition({0, 0, -100});
    culled.animator->SetEnabled(true);
    twin.animator->SetEnabled(true);
    Seconds(0.1f);
    ExpectSamePose(culled, twin, "back in view");
}

TEST_F(Animation, OnlyTheCamerasThatDrawAnObjectsLayerCullIt) {
    SceneObject& eye = SceneObject::Create("Eye");
    // No camera here draws the UI layer, and an animator that no camera could show is not culled
    // but goes on posing.
    eye.AddComponent<Camera>()->cullingMask = Layers::Mask(Layers::DEFAULT);
    struct Case {
        int layer;
        bool culled;
    };
    // Made in this order, the animators ask about the layers in turn within each frame.
    const Case cases[] = {{Layers::DEFAULT, true}, {Layers::UI, false}, {Layers::DEFAULT, true}};
    std::vector<Puppet> puppets;
    for (const Case& c : cases) {
        puppets.push_back(MakePuppet(controller, {0, 0, -50}, true));
        puppets.back().animator->GetSceneObject().layer = c.layer;
    }
    Seconds(0.3f);
    for (size_t i = 0; i < puppets.size(); ++i) {
        // An angle of exactly 0 means nothing was written; a posed arm would stand near 27 degrees
        // after 0.3 s.
        EXPECT_EQ(puppets[i].arm->LocalEulerAngles().z == 0, cases[i].culled) << "puppet " << i << " on layer " << cases[i].layer;
    }
}

bool SameRotation(const Transform& a, const Transform& b) {
    const Quaternion qa = a.LocalRotation(), qb = b.LocalRotation();
    return qa.x == qb.x && qa.y == qb.y && qa.z == qb.z && qa.w == qb.w;
}

TEST_F(Animation, FarFromEveryCameraPosesComeLessOftenAndANewStateStartsFromThePoseReached) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.AddComponent<Camera>();
    struct Case {
        float ahead;
        int framesPerPose;
    };
    // Up to the far distance a pose comes in each frame, beyond it in every second and beyond the
    // very far one in every fourth.
    for (const Case& c : {Case{30, 1}, Case{Animator::FAR_DISTANCE + 5, 2}, Case{Animator::VERY_FAR_DISTANCE + 5, 4}}) {
        const Puppet far = MakePuppet(controller, {0, 0, c.ahead});
        far.animator->lowRateWhenFar = true;
        const Puppet twin = MakePuppet(controller, {0, 0, c.ahead});
        int posed = 0;
        for (int frame = 0; frame < 16; ++frame) {
            runtime.StepFixed();
            // Adds 1 when the two arms match exactly. The twin moves on in each frame, so a
            // skipped pose cannot match it.
            posed += SameRotation(*far.arm, *twin.arm);
        }
        // The 16 frames give 16, 8 and 4 poses, and they end well inside Idle's one second, so no
        // loop brings an old angle round again.
        EXPECT_EQ(posed, 16 / c.framesPerPose) << c.ahead << " units ahead";
        far.animator->SetTrigger("Press");
        twin.animator->SetTrigger("Press");
        // The trigger may fall between two poses, so the change of state has to write the current
        // one and not wait for its turn.
        ExpectSamePose(far, twin, "a new state starts from the pose the old one had reached");
    }
}

} // namespace
