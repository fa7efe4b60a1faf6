/*
 * Checks that a component switches its object's animator off after a random delay of one to four
 * seconds and keeps it off. Each trial builds its own world from a seed, counts frames until the
 * animator is found disabled, then turns it on again by hand to see it stopped once more. An
 * object lacking an animator should produce one warning.
 */
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "scenery/RagDoll.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

namespace {

constexpr int FRAMES_PER_SECOND = 60;

struct Doll {
    explicit Doll(uint64_t seed) : world(EngineOptions::DefaultDataDir(), seed) {
        controller.defaultState = "Wave";
        controller.states = {{"Wave", 1, true, "", {}}};
        body.SetActive(false);
        animator = body.AddComponent<Animator>();
        animator->SetController(&controller);
        body.AddComponent<RagDoll>();
        body.SetActive(true);
    }
    // The frame (from 1) in which the animator was first found off, or 0 within `limit` frames.
    int FrameSwitchedOff(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            world.Step();
            if (!animator->Enabled()) return frame;
        }
        return 0;
    }
    // Declared first because members are initialised in order: the body below is created in this
    // world, before the constructor's own code runs.
    testing_support::TestWorld world;
    AnimatorController controller;
    SceneObject& body = SceneObject::Create("Body");
    Animator* animator = nullptr;
};

TEST(RagDoll, TheAnimatorRunsForOneToFourSecondsThenStopsForGood) {
    int earliest = 1 << 30, latest = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Doll doll(seed);
        // The limit of 600 frames is well past the longest delay. If the animator never stops, the
        // result is 0 and the next check fails.
        const int frame = doll.FrameSwitchedOff(10 * FRAMES_PER_SECOND);
        EXPECT_GT(frame, FRAMES_PER_SECOND) << "runs for at least a second, seed " << seed;
        // Four seconds are 240 frames, and the switch may come on the frame after, 241.
        EXPECT_LE(frame, 4 * FRAMES_PER_SECOND + 1) << "off by the first frame after four seconds, seed " << seed;
        earliest = std::min(earliest, frame);
        latest = std::max(latest, frame);

        const float frozenAt = doll.animator->CurrentStateTime();
        doll.world.Step(30);
        EXPECT_FLOAT_EQ(doll.animator->CurrentStateTime(), frozenAt) << "the pose stays frozen";
        doll.animator->SetEnabled(true);
        doll.world.Step();
        EXPECT_FALSE(doll.animator->Enabled()) << "switched off again every later frame";
    }
    // Over thirty seeds some delay must end before frame 120 and another after frame 180, which a
    // fixed delay could not do.
    EXPECT_LT(earliest, 2 * FRAMES_PER_SECOND) << "the delay is drawn, not fixed";
    EXPECT_GT(latest, 3 * FRAMES_PER_SECOND);
}

TEST(RagDoll, AnObjectWithoutAnAnimatorIsReportedOnce) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    SceneObject::Create("Statue").AddComponent<RagDoll>();
    // 300 frames outlast the longest delay, so a second warning at the moment of switching off
    // would be counted too.
    world.Step(5 * FRAMES_PER_SECOND);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("RagDoll on \"Statue\" has no Animator")) << log.All();
}

} // namespace
