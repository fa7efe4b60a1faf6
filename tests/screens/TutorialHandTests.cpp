// The tutorial hand: its fades and their interruptions, the re-show delay after taps, the off
// switch, and the step loop's timing and poses, on a headless world at 1/60 s per frame.
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/data/JsonRecord.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/TutorialHand.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace platform;
using Step = TutorialHand::TutorialHandAnimationInfo;
using Type = TutorialHandActionType;

constexpr int FADE_FRAMES = 13;  // 0.2 s of 1/60 s frames, and the frame that ends the tween

Step MakeStep(Type type, float duration = 1, std::string trigger = "") {
    Step step;
    step.type = type;
    step.duration = duration;
    step.triggerName = std::move(trigger);
    return step;
}

class TutorialHandTest : public ::testing::Test {
protected:
    TutorialHandTest() {
        controller.defaultState = "Idle";
        controller.states = {{"Idle", 1, true, "", {}}, {"Press", 0.5f, false, "", {}},
                             {"Release", 0.25f, false, "", {}}, {"Wave", 1, false, "", {}}};
        controller.transitions = {{"Press", "", "Press"}, {"Release", "", "Release"}, {"Wave", "", "Wave"}};
        SceneObject& object = SceneObject::Create("Hand");
        object.SetActive(false);
        group = object.AddComponent<CanvasGroup>();
        animator = object.AddComponent<Animator>();
        animator->SetController(&controller);
        hand = object.AddComponent<TutorialHand>();
        hand->animator = animator;
        handTransform = &object.GetTransform();
        handTransform->SetLocalPosition(START);
        handTransform->SetLocalEulerAngles({0, 0, 30});
        object.SetActive(true);
        world.Step();  // one frame in, as in the game, so the frame time is set
    }

    void Tap() {
        world.engine.script.Click({270, 480});
        world.Step();  // the frame in which the press begins
    }

    // Steps until the hand starts to show, at most `limit` frames; returns the frames stepped.
    int FramesUntilVisible(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            world.Step();
            if (group->alpha > 0) return frame;
        }
        return -1;
    }

    // The frames, counted from now, at which the animator's state changed, with the new state.
    std::vector<std::pair<int, std::string>> StateChanges(int frames) {
        std::vector<std::pair<int, std::string>> changes{{0, animator->CurrentStateName()}};
        for (int frame = 1; frame <= frames; ++frame) {
            world.Step();
            if (animator->CurrentStateName() != changes.back().second) changes.push_back({frame, animator->CurrentStateName()});
        }
        return changes;
    }

    static constexpr Vector3 START{10, 20, 5};
    testing_support::TestWorld world;
    AnimatorController controller;
    CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
    TutorialHand* hand = nullptr;
    Transform* handTransform = nullptr;
};

TEST_F(TutorialHandTest, StartsInvisibleAndStillUntilSwitchedOn) {
    hand->animationInfos = {MakeStep(Type::Move)};
    world.Step(120);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(handTransform->LocalPosition(), START) << "no loop runs before StartShowingHand";
    Tap();
    world.Step(30);
    EXPECT_EQ(group->alpha, 0) << "taps do nothing while the tutorial is off";
}

TEST_F(TutorialHandTest, FadesInOverAFifthOfASecond) {
    hand->StartShowingHand(1);
    EXPECT_GT(group->alpha, 0) << "the fade writes in the call that starts it";
    world.Step(5);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f) << "half way through the ease-in-out";
    float previous = group->alpha;
    for (int frame = 0; frame < FADE_FRAMES; ++frame) {
        world.Step();
        EXPECT_GE(group->alpha, previous);
        EXPECT_LE(group->alpha, 1);
        previous = group->alpha;
    }
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(TutorialHandTest, ATapFadesOutFromTheAlphaReachedThenShowsAgainAfterTheDelay) {
    hand->StartShowingHand(1);
    world.Step(4);
    const float reached = group->alpha;
    ASSERT_GT(reached, 0.1f);
    ASSERT_LT(reached, 0.9f);
    Tap();
    EXPECT_LT(group->alpha, reached) << "the fade-in stopped and the fade-out began";
    EXPECT_GT(group->alpha, reached * 0.9f) << "from the alpha reached, not from 1";
    world.Step(FADE_FRAMES);
    EXPECT_EQ(group->alpha, 0);
    // Visible again one second after the fade-out ended, give or take a frame of the waits.
    EXPECT_NEAR(FramesUntilVisible(200), 60, 2);
    world.Step(FADE_FRAMES);
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(TutorialHandTest, EachTapRestartsTheDelay) {
    hand->StartShowingHand(2);
    world.Step(FADE_FRAMES);
    Tap();
    world.Step(60);
    ASSERT_EQ(group->alpha, 0);
    Tap();
    EXPECT_EQ(group->alpha, 0) << "fading out from 0 stays at 0";
    // Counted from the second tap: the fade, then the whole two seconds again.
    EXPECT_NEAR(FramesUntilVisible(300), FADE_FRAMES + 120, 2);
}

// The moment of the stop, as frames after a tap (-1: no tap, the hand fully shown).
class TutorialHandStopTest : public TutorialHandTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialHandStopTest, FadesOutForGoodWhileTheLoopGoesOn) {
    hand->animationInfos = {MakeStep(Type::Move)};
    hand->StartShowingHand(0.5f);
    world.Step(FADE_FRAMES);
    if (GetParam() >= 0) {
        Tap();
        world.Step(GetParam());
    }
    hand->StopShowingHand();
    world.Step(FADE_FRAMES);
    EXPECT_EQ(group->alpha, 0);
    const Vector3 before = handTransform->LocalPosition();
    world.Step(120);
    EXPECT_EQ(group->alpha, 0) << "nothing shows it again";
    EXPECT_NE(handTransform->LocalPosition(), before) << "the step loop keeps moving the hand";
    Tap();
    world.Step(60);
    EXPECT_EQ(group->alpha, 0) << "taps are ignored once it is off";
}

// Shown; in the fade-out after a tap; in the re-show delay.
INSTANTIATE_TEST_SUITE_P(TutorialHandStop, TutorialHandStopTest, ::testing::Values(-1, 5, 20));

TEST_F(TutorialHandTest, AnEmptyStepListStandsStillButStillFades) {
    hand->StartShowingHand(0.5f);
    world.Step(120);
    EXPECT_EQ(handTransform->LocalPosition(), START);
    EXPECT_NEAR(handTransform->LocalEulerAngles().z, 30, 1e-3f);
    EXPECT_EQ(group->alpha, 1);
    Tap();
    world.Step(FADE_FRAMES);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_NEAR(FramesUntilVisible(100), 30, 2);
}

TEST_F(TutorialHandTest, ASingleWaitStepRestoresTheStartPoseOncePerSecond) {
    hand->animationInfos = {MakeStep(Type::Wait, 1)};
    hand->StartShowingHand(1);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        handTransform->SetLocalPosition({-50, 0, 0});
        handTransform->SetLocalEulerAngles({0, 0, 90});
        world.Step(55);
        EXPECT_EQ(handTransform->LocalPosition(), (Vector3{-50, 0, 0})) << "not before the second is up";
        world.Step(5);
        EXPECT_EQ(handTransform->LocalPosition(), START);
        EXPECT_NEAR(handTransform->LocalEulerAngles().z, 30, 1e-3f);
    }
}

TEST_F(TutorialHandTest, AMoveGoesByItsOffsetFromTheStartAndEachPassStartsThereAgain) {
    hand->animationInfos = {MakeStep(Type::Move, 1), MakeStep(Type::Wait, 1)};
    const Vector3 target = START + Vector3{100, 100, 0};  // the default offset, z untouched
    hand->StartShowingHand(1);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        world.Step(29);
        const Vector3 half = handTransform->LocalPosition();
        EXPECT_NEAR(half.x, START.x + 50, 2);
        EXPECT_NEAR(half.y, START.y + 50, 2);
        EXPECT_EQ(half.z, START.z);
        world.Step(60);
        EXPECT_EQ(handTransform->LocalPosition(), target) << "held there through the wait";
        world.Step(32);  // the move's 61 frames, the second's wait, and the restart's frame
    }
}

TEST_F(TutorialHandTest, AStepOfUnknownTypeIsSkippedWithAWarningAndTheLoopGoesOn) {
    testing_support::LogCapture log;
    hand->animationInfos = {MakeStep(static_cast<Type>(9)), MakeStep(Type::Wait, 0.5f)};
    hand->StartShowingHand(1);
    handTransform->SetLocalPosition({-50, 0, 0});
    world.Step(40);
    EXPECT_EQ(handTransform->LocalPosition(), START) << "the wait after it ran and the pass ended";
    EXPECT_TRUE(log.Contains("unknown type 9")) << log.All();
    world.Step(60);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "reported once, not on every pass";
}

struct TriggerCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::pair<int, std::string>> changes;  // frame from the start, state entered
};

void PrintTo(const TriggerCase& c, std::ostream* out) { *out << c.name; }

class TutorialHandTriggerTest : public TutorialHandTest, public ::testing::WithParamInterface<TriggerCase> {};

// Each trigger step waits one frame, then the length of the state entered at the current speed.
TEST_P(TutorialHandTriggerTest, WaitsOneFrameThenTheReportedLength) {
    hand->animationInfos = GetParam().steps;
    hand->StartShowingHand(1);
    EXPECT_EQ(StateChanges(GetParam().changes.back().first + 1), GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(TutorialHandSteps, TutorialHandTriggerTest, ::testing::Values(
    // Press 0.5 s, Release 0.25 s, then the pass ends and Press fires again.
    TriggerCase{"PressRelease", {MakeStep(Type::Press), MakeStep(Type::Release)},
                {{0, "Press"}, {31, "Release"}, {47, "Press"}, {78, "Release"}}},
    // At speed 2 the wave takes 0.5 s, and the press and release after it half their lengths.
    TriggerCase{"CustomSpeedCarriesOn", {MakeStep(Type::CustomAnimation, 2, "Wave"), MakeStep(Type::Press), MakeStep(Type::Release)},
                {{0, "Wave"}, {31, "Press"}, {47, "Release"}, {56, "Wave"}, {87, "Press"}}},
    // An unknown trigger fires nothing; the wait is the length of the state the hand is in (Idle, 1 s).
    TriggerCase{"UnknownTrigger", {MakeStep(Type::CustomAnimation, 1, "Nope"), MakeStep(Type::Press)},
                {{0, "Idle"}, {61, "Press"}, {92, "Idle"}}}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

// Step records come from data: types by name or number, absent fields at their start values.
TEST(TutorialHandStepData, ReadsTypesByNameOrNumberAndKeepsTheDefaults) {
    struct Case {
        const char* json;
        Type type;
        float duration;
        std::string trigger;
    };
    const Case cases[] = {{R"({"type": "CustomAnimation", "duration": 2, "triggerName": "Wave"})", Type::CustomAnimation, 2, "Wave"},
                          {R"({"type": 4})", Type::Move, 1, ""},
                          {R"({})", Type::Press, 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Step step;
        std::string error;
        ASSERT_TRUE(FromJson(c.json, step, &error)) << error;
        EXPECT_EQ(step.type, c.type);
        EXPECT_EQ(step.duration, c.duration);
        EXPECT_EQ(step.triggerName, c.trigger);
        EXPECT_EQ(step.localPosition, (Vector2{100, 100}));
        EXPECT_NEAR(step.curve.Evaluate(0.25f), Curve::EaseInOut().Evaluate(0.25f), 1e-6f);
        EXPECT_LT(step.curve.Evaluate(0.25f), 0.25f) << "eased, not straight";
    }
    Step bad;
    EXPECT_FALSE(FromJson(R"({"type": "Jump"})", bad)) << "an unknown type name is refused";
}

} // namespace
