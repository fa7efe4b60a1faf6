// Routines made of routines: RunWithCallBack, AnimateParallel and the shake with its settle.
#include "toolkit/AnimationHelper.h"
#include "toolkit/TweenWorld.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "support/MathExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace platform;
using platform::test::Near;
using tween_test::TweenHost;
using tween_test::TweenWorld;

namespace {

// At 1/60 s a 0.05 s tween nominally takes three steps, but the float sum of three advances does
// not pass 1, so a fourth follows. Advances land on frames 0 to 3 and the final call on frame 4.
TEST(RunWithCallBack, CallsBackOnceInTheStepTheRoutineEnds) {
    TweenWorld world;
    const uint64_t startFrame = Time::FrameCount();
    std::vector<size_t> valuesAtCallBack;
    std::vector<uint64_t> callBackFrames;
    world.Start(AnimationHelper::RunWithCallBack(AnimationHelper::Animate(0.05f, world.Record()), [&] {
        valuesAtCallBack.push_back(world.values.size());
        callBackFrames.push_back(Time::FrameCount() - startFrame);
    }));
    // Start has already run the first advance here, so this shows the callback is tied to the end
    // of the routine and not to its start.
    EXPECT_TRUE(valuesAtCallBack.empty());
    EXPECT_EQ(world.StepUntilIdle(), 4);
    // Extra frames after the world is idle, so that a second callback or a late value would show
    // up in the checks below.
    world.Step(3);
    EXPECT_EQ(world.values.size(), 5u) << "four advances and the final call";
    EXPECT_EQ(valuesAtCallBack, (std::vector<size_t>{5})) << "once, right after the final call";
    EXPECT_EQ(callBackFrames, (std::vector<uint64_t>{4}));
}

// With these arguments the tween finishes inside Start, so the callback has to arrive without any
// call to Step.
TEST(RunWithCallBack, ARoutineThatEndsAtOnceCallsBackInTheStartingStep) {
    TweenWorld world;
    int calls = 0;
    world.Start(AnimationHelper::RunWithCallBack(AnimationHelper::Animate(1, world.Record(), {}, 2), [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(world.Running(), 0u);
}

TEST(RunWithCallBack, AStoppedRoutineNeverCallsBack) {
    TweenWorld world;
    int calls = 0;
    RoutineHandle handle = world.Start(
        AnimationHelper::RunWithCallBack(AnimationHelper::Animate(0.1f, world.Record()), [&] { ++calls; }));
    // Two frames leave the 0.1 s tween unfinished; the twenty after the stop go well past the six
    // or seven it would have needed.
    world.Step(2);
    world.host.StopRoutine(handle);
    world.Step(20);
    EXPECT_EQ(calls, 0);
}

class Parallel : public ::testing::Test {
protected:
    // Members initialise in declaration order, and the world's constructor steps one frame.
    // startFrame must therefore stay below world, or the recorded frames would count from before
    // that step.
    TweenWorld world;
    // The frame, counted from the start, at which each child and the parallel routine ended.
    std::vector<uint64_t> childEnds, parallelEnd;
    uint64_t startFrame = Time::FrameCount();

    // The callback appends when the child ends, so childEnds is in order of ending, not in the
    // order the children were passed.
    Routine Child(float duration) {
        return AnimationHelper::RunWithCallBack(AnimationHelper::Animate(duration, [](float) {}),
                                                [this] { childEnds.push_back(Time::FrameCount() - startFrame); });
    }
    // The children run on childHost while the parallel routine itself runs on world.host. Passing
    // a second host lets a test stop one side without the other.
    void StartParallel(Behaviour& childHost, std::vector<Routine> children) {
        Routine parallel = AnimationHelper::AnimateParallel(&childHost, std::move(children));
        world.Start(AnimationHelper::RunWithCallBack(
            std::move(parallel), [this] { parallelEnd.push_back(Time::FrameCount() - startFrame); }));
    }
    // Moves each routine in, because a braced vector would copy its elements out of a const
    // initializer list.
    static std::vector<Routine> Routines(Routine a, Routine b, Routine c) {
        std::vector<Routine> all;
        all.push_back(std::move(a));
        all.push_back(std::move(b));
        all.push_back(std::move(c));
        return all;
    }
};

TEST_F(Parallel, EndsTheFrameAfterItsLongestChildEnds) {
    // The longest child sits in the middle, so neither the first nor the last position can decide
    // the end. The 0.2, 0.3 and 0.5 s children end on frames 13, 18 and 30.
    StartParallel(world.host, Routines(Child(0.2f), Child(0.5f), Child(0.3f)));
    world.StepUntilIdle();
    // A child of d seconds makes its final call on frame 60 d when the float sum of its 60 d
    // advances lands a hair above 1, and on the frame after when it lands on or below 1 (as the
    // twelve steps of 1/12 of the 0.2 s child do).
    EXPECT_EQ(childEnds, (std::vector<uint64_t>{13, 18, 30}));
    EXPECT_EQ(parallelEnd, (std::vector<uint64_t>{31})) << "it tests the count before the children advance";
}

TEST_F(Parallel, WithNothingToRunOrOnlyInstantChildrenItEndsInItsFirstStep) {
    // No Step is called in this test: both parallel routines must report frame 0 from within
    // Start, one with an empty list and one with three finished children.
    StartParallel(world.host, {});
    std::vector<Routine> instant;
    for (int i = 0; i < 3; ++i) instant.push_back(AnimationHelper::Animate(1, [](float) {}, {}, 5));
    StartParallel(world.host, std::move(instant));
    EXPECT_EQ(parallelEnd, (std::vector<uint64_t>{0, 0}));
    EXPECT_EQ(world.Running(), 0u);
}

TEST_F(Parallel, AChildStoppedFromOutsideKeepsItWaitingUntilItIsStopped) {
    auto& childHost = *SceneObject::Create("children").AddComponent<TweenHost>();
    StartParallel(childHost, Routines(Child(0.1f), Child(2), Child(0.1f)));
    // Twenty frames are enough for both 0.1 s children, while the 2 s child needs about 120 and is
    // still running when its host is stopped.
    world.Step(20);
    EXPECT_EQ(childEnds.size(), 2u);
    childHost.StopAllRoutines();
    // Well past the time the stopped child would have taken. It never reported its end, so the
    // parallel routine is the one still counted as running.
    world.Step(300);
    EXPECT_TRUE(parallelEnd.empty());
    EXPECT_EQ(world.Running(), 1u);
    world.host.StopAllRoutines();
    EXPECT_EQ(world.Running(), 0u);
}

TEST_F(Parallel, StoppingItLeavesItsChildrenToRunToTheirEnd) {
    auto& childHost = *SceneObject::Create("children").AddComponent<TweenHost>();
    StartParallel(childHost, Routines(Child(0.1f), Child(0.2f), Child(0.3f)));
    // Frame 3 comes before any child can end, the shortest needing at least six, so all three ends
    // must be recorded after the parallel routine is gone.
    world.Step(3);
    world.host.StopAllRoutines();
    // Running counts the routines of the whole runtime, including those on childHost, so this
    // waits for the children too.
    world.StepUntilIdle();
    EXPECT_EQ(childEnds.size(), 3u) << "their count-down outlives the parallel routine";
    EXPECT_TRUE(parallelEnd.empty());
}

TEST(ShakeLocalPosition, OffsetsFollowTheCurveValueInRadians) {
    TweenWorld world;
    Transform& t = world.NewTransform("t");
    const Vector3 start{1, 2, 3};
    world.Start(AnimationHelper::ShakeLocalPosition(1, &t, start, Curve::Constant(0.5f), 0.4f, 15, 0.25f));
    // The angle comes from the curve value and not from elapsed time: 15 times 0.5 gives the 7.5
    // in the sine. Both axes are scaled by 0.5 * 0.4 = 0.2, which puts the offset near (0.199,
    // 0.008, 0).
    const Vector3 offset{std::sin(0.25f + 7.5f) * 0.5f * 0.4f, std::cos(0.25f + 4.5f) * 0.5f * 0.4f, 0};
    EXPECT_TRUE(Near(t.LocalPosition(), start + offset));
    world.Step(10);
    EXPECT_TRUE(Near(t.LocalPosition(), start + offset)) << "the same curve value, the same offset";
}

TEST(ShakeLocalPosition, GlidesBackToTheStartInTheTwentiethOfASecondAfterTheShake) {
    TweenWorld world;
    Transform& t = world.NewTransform("t");
    const Vector3 start{1, 2, 3};
    // tremor 0 and phase pi/2 push the offset straight along x, to `amount` at the end.
    world.Start(AnimationHelper::ShakeLocalPosition(0.5f, &t, start, {}, 0.2f, 0, std::numbers::pi_v<float> / 2));
    // Taken right after Start, so that an index into offsets equals the frame number.
    std::vector<float> offsets{(t.LocalPosition() - start).Magnitude()};
    // The size bound ends the loop if the routine never does, turning a hang into failed checks.
    while (world.Running() > 0 && offsets.size() < 200) {
        world.Step();
        offsets.push_back((t.LocalPosition() - start).Magnitude());
    }
    // max_element returns the first of equal maxima, so frames that stay at the widest offset are
    // counted from the earliest one.
    auto widest = std::max_element(offsets.begin(), offsets.end());
    EXPECT_NEAR(*widest, 0.2f, 1e-6f) << "the last shake offset is `amount` away";
    const long widestFrame = widest - offsets.begin(), endFrame = static_cast<long>(offsets.size()) - 1;
    EXPECT_EQ(widestFrame, 29) << "after 30 advances of the 0.5 s shake";
    // The thirty advances fill frames 0 to 29 and the shake's final call falls on frame 30. The
    // glide starts there and takes four more frames, like the 0.05 s tween in the first test,
    // ending on frame 34.
    EXPECT_EQ(endFrame - widestFrame, 5) << "the final shake call, then 0.05 s back and its own final call";
    // The small tolerance admits rounding and equal neighbours, but the offset may not grow again
    // on the way back.
    for (long i = widestFrame; i < endFrame; ++i) EXPECT_LE(offsets[i + 1], offsets[i] + 1e-6f) << "frame " << i;
    EXPECT_TRUE(Near(t.LocalPosition(), start, 1e-6f));
}

} // namespace
