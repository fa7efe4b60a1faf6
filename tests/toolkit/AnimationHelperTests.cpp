// The core tween routine, AnimationHelper::Animate: when it calls its lerp function, with what,
// and when it ends.
#include "toolkit/AnimationHelper.h"
#include "toolkit/TweenWorld.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

using platform::Curve;
using platform::Time;
using tween_test::TweenWorld;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// A straight curve whose ends are easy to tell apart from 0 and 1.
Curve FromPointTwoToPointEight() { return Curve({{0, 0.2f, 0.6f, 0.6f}, {1, 0.8f, 0.6f, 0.6f}}); }

// Five frames pass with the routine merely held, and nothing is recorded. Start then runs it up to
// its first wait, so one value is there without any Step.
TEST(Animate, NothingRunsUntilItIsStarted) {
    TweenWorld world;
    platform::Routine routine = AnimationHelper::Animate(1, world.Record());
    world.Step(5);
    EXPECT_TRUE(world.values.empty());
    world.Start(std::move(routine));
    EXPECT_EQ(world.values.size(), 1u);
}

// Start delivers one value and each Step one more, so 60 steps make 61 values: indices 0 to 59 are
// still below 1, index 60 is the clamped one, and the next step adds the final call as index 61.
TEST(Animate, RisesByOneFrameFromTheStartingStepAndDeliversTheEndTwice) {
    TweenWorld world;
    world.Start(AnimationHelper::Animate(1, world.Record()));
    ASSERT_EQ(world.values.size(), 1u) << "the first call is in the step that starts it";
    EXPECT_FLOAT_EQ(world.values[0], FRAME);

    // Sixty float steps of 1/60 land a hair below 1, so t passes 1 on the 61st advance.
    world.Step(60);
    ASSERT_EQ(world.values.size(), 61u);
    EXPECT_EQ(world.Running(), 1u);
    for (size_t k = 0; k < 60; ++k) {
        EXPECT_NEAR(world.values[k], (k + 1) * FRAME, 1e-5f) << "call " << k;
        EXPECT_LT(world.values[k], 1.0f) << "call " << k;
    }
    EXPECT_EQ(world.values[60], 1.0f) << "clamped in the frame t passes 1";

    world.Step();
    ASSERT_EQ(world.values.size(), 62u);
    EXPECT_EQ(world.values[61], 1.0f) << "and again by the final call";
    EXPECT_EQ(world.Running(), 0u) << "ended in the step of the final call";
    world.Step(3);
    EXPECT_EQ(world.values.size(), 62u);
}

TEST(Animate, OneIsStillInsideTheRange) {
    // Quarter-second frames make t exact: reaching 1 exactly is one more advance, not the end.
    TweenWorld world(0.25f);
    // Traced: Start gives 0.25, then the steps give 0.5, 0.75, 1 (still in range), 1.25 clamped to
    // 1, and the final call's 1. That is six values over five steps.
    world.Start(AnimationHelper::Animate(1, world.Record()));
    EXPECT_EQ(world.StepUntilIdle(), 5);
    EXPECT_EQ(world.values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1, 1}));
}

TEST(Animate, AStartOutsideTheRangeMakesOneFinalCallAndEndsAtOnce) {
    struct Case {
        float tInitialValue;
        int tDirection;
        float expected;
    };
    // The side on which the start lies picks the end that is delivered, and the direction has no
    // say: 1.5 gives the curve's 0.8 at t = 1, and -0.5 gives its 0.2 at t = 0. NaN is on neither
    // side and takes the upper end.
    const Case cases[] = {
        {1.5f, 1, 0.8f},
        {1.5f, -1, 0.8f},
        {-0.5f, 1, 0.2f},
        {-0.5f, -1, 0.2f},
        {std::numeric_limits<float>::quiet_NaN(), 1, 0.8f},
    };
    for (const Case& c : cases) {
        TweenWorld world;
        world.Start(AnimationHelper::Animate(1, world.Record(), FromPointTwoToPointEight(), c.tInitialValue,
                                             c.tDirection));
        EXPECT_EQ(world.values, (std::vector<float>{c.expected})) << "from " << c.tInitialValue;
        EXPECT_EQ(world.Running(), 0u) << "from " << c.tInitialValue;
    }
}

TEST(Animate, RunsBackwardsFromOneAndDeliversTheStartTwice) {
    TweenWorld world;
    world.Start(AnimationHelper::Animate(1, world.Record(), {}, 1, -1));
    // The mirror of the rising case: one value from Start and 61 from the steps. The 60th value is
    // still a hair above 0, the 61st is clamped to it and the 62nd is the final call.
    EXPECT_EQ(world.StepUntilIdle(), 61);
    ASSERT_EQ(world.values.size(), 62u);
    EXPECT_FLOAT_EQ(world.values[0], 1 - FRAME);
    for (size_t k = 0; k < 60; ++k) EXPECT_NEAR(world.values[k], 1 - (k + 1) * FRAME, 1e-5f) << "call " << k;
    EXPECT_EQ(world.values[60], 0.0f);
    EXPECT_EQ(world.values[61], 0.0f);
}

TEST(Animate, EveryValueGoesThroughTheCurve) {
    TweenWorld world;
    const Curve falling({{0, 1, -1, -1}, {1, 0, -1, -1}});
    // Half a second doubles the pace, so t grows by 2/60 a frame. The first value is 1 - 2/60, and
    // the 15th call (index 14) has t = 30/60, where the falling curve gives 0.5.
    world.Start(AnimationHelper::Animate(0.5f, world.Record(), falling));
    world.StepUntilIdle();
    ASSERT_GE(world.values.size(), 3u);
    EXPECT_NEAR(world.values.front(), 1 - 2 * FRAME, 1e-5f);
    EXPECT_NEAR(world.values[14], 0.5f, 1e-5f);
    EXPECT_EQ(world.values.back(), 0.0f) << "the final call is the curve's value at 1";
}

// The tween keeps its own copy of the curve, in place for a short one and on the heap for a
// long one: the caller's curve may be changed or gone while it runs.
TEST(Animate, FollowsItsOwnCopyOfTheCurveShortOrLong) {
    for (size_t count : {2u, 3u, 9u}) {
        auto curve = std::make_unique<Curve>();
        // Keys are spread evenly over 0 to 1 and alternate between -1 and 2 with flat tangents;
        // three keys sit at 0, 0.5 and 1. A sample taken from the wrong curve therefore stands
        // out.
        for (size_t k = 0; k < count; ++k) {
            const float at = static_cast<float>(k) / static_cast<float>(count - 1);
            curve->keys.push_back({at, k % 2 ? 2.0f : -1.0f, 0, 0});
        }
        const Curve expected = *curve;
        TweenWorld world;
        world.Start(AnimationHelper::Animate(1, world.Record(), *curve));
        // First the caller's keys are overwritten with a flat 7, then, 20 frames on, the curve is
        // destroyed. A tween that still read it would deliver 7s, or touch freed memory.
        curve->keys.assign(count, {0, 7, 0, 0});
        world.Step(20);
        curve.reset();
        world.StepUntilIdle();
        ASSERT_EQ(world.values.size(), 62u) << count << " keys";
        float t = 0;  // advanced as the tween advances it, so that the samples match bit for bit
        for (size_t k = 0; k < 60; ++k) {
            t += FRAME;
            EXPECT_EQ(world.values[k], expected.Evaluate(t)) << count << " keys, call " << k;
        }
        EXPECT_EQ(world.values.back(), expected.Evaluate(1)) << count << " keys";
    }
}

TEST(Animate, TimeScaleZeroHoldsAndResumesWhereItStopped) {
    TweenWorld world;
    world.Start(AnimationHelper::Animate(1, world.Record()));
    world.Step(2);
    Time::SetTimeScale(0);
    world.Step(10);
    // One value from Start, two from moving frames and ten from held ones: the routine is still
    // called each frame, but t does not grow. After the scale returns, the next value is 4 frames'
    // worth, with no catching up.
    ASSERT_EQ(world.values.size(), 13u);
    for (size_t k = 3; k < 13; ++k) EXPECT_EQ(world.values[k], world.values[2]) << "held, call " << k;
    EXPECT_NEAR(world.values[2], 3 * FRAME, 1e-6f);

    Time::SetTimeScale(1);
    world.Step();
    EXPECT_NEAR(world.values.back(), 4 * FRAME, 1e-6f);
    EXPECT_EQ(world.Running(), 1u);
}

// Unlike a start outside the range, a zero duration does not end in the starting step: the clamped
// 1 comes first, and the final call needs one more frame.
TEST(Animate, ZeroDurationWritesTheEndAtOnceAndAgainWhenItEnds) {
    TweenWorld world;
    world.Start(AnimationHelper::Animate(0, world.Record()));
    EXPECT_EQ(world.values, (std::vector<float>{1}));
    EXPECT_EQ(world.Running(), 1u);
    world.Step();
    EXPECT_EQ(world.values, (std::vector<float>{1, 1}));
    EXPECT_EQ(world.Running(), 0u);
}

TEST(Animate, ZeroDirectionHoldsItsValueUntilStopped) {
    TweenWorld world;
    platform::RoutineHandle handle = world.Start(AnimationHelper::Animate(1, world.Record(), {}, 0.3f, 0));
    world.Step(200);
    // With direction 0, t stays at 0.3 and never leaves the range, so the tween cannot end by
    // itself. Stopping it skips the final call, which is why the count stays at 201.
    EXPECT_EQ(world.values, std::vector<float>(201, 0.3f));
    EXPECT_EQ(world.Running(), 1u);
    world.host.StopRoutine(handle);
    world.Step();
    EXPECT_EQ(world.Running(), 0u);
    EXPECT_EQ(world.values.size(), 201u);
}

} // namespace
