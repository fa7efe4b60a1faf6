/*
 * Samples curves at chosen times and compares them with values worked out by hand from cubic
 * Hermite segments. The four numbers of a key are time, value, incoming slope and outgoing slope.
 */
#include <gtest/gtest.h>

#include "platform/math/Curve.h"

namespace platform {
namespace {

struct Sample {
    float t, expected;
};

void ExpectSamples(const Curve& curve, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples)
        EXPECT_NEAR(curve.Evaluate(s.t), s.expected, 1e-5f) << "t = " << s.t;
}

TEST(Curve, WithoutKeysIsTheUnclampedDiagonal) {
    ExpectSamples(Curve{}, {{-1, -1}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {2.5f, 2.5f}});
}

TEST(Curve, EaseInOutIsFlatAtBothEnds) {
    // With flat ends the segment is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625.
    ExpectSamples(Curve::EaseInOut(),
                  {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}});
}

TEST(Curve, LinearPresetIsStraight) {
    ExpectSamples(Curve::Linear(),
                  {{0, 0}, {0.1f, 0.1f}, {0.5f, 0.5f}, {0.9f, 0.9f}, {1, 1}, {3, 1}, {-3, 0}});
}

TEST(Curve, ClampsToTheEndKeysOutsideTheirTimes) {
    // Time 2.5 is a quarter of the way from 2 to 4, so the value is 10 + 10 * 0.15625 = 11.5625.
    ExpectSamples(
        Curve::EaseInOut(2, 10, 4, 20),
        {{-100, 10}, {2, 10}, {2.5f, 11.5625f}, {3, 15}, {4, 20}, {4.01f, 20}, {1e9f, 20}});
}

TEST(Curve, TangentsAreSlopesScaledByTheSegmentSpan) {
    // Slope 1 at both ends of a two-second segment from 0 to 2 is a straight line.
    ExpectSamples(Curve({{0, 0, 1, 1}, {2, 2, 1, 1}}), {{0.5f, 0.5f}, {1, 1}, {1.5f, 1.5f}});
}

TEST(Curve, SteepInTangentOvershoots) {
    // At 0.5 the incoming slope of -2 adds 0.25 to the 0.5 of a flat segment.
    Curve curve({{0, 0, 0, 0}, {1, 1, -2, 0}});
    ExpectSamples(curve, {{0.5f, 0.75f}, {0.75f, 1.125f}, {1, 1}, {2, 1}});
}

TEST(Curve, UsesTheSegmentAroundTAndSortsKeys) {
    Curve curve({{3, 0, 0, 0}, {0, 0, 0, 0}, {1, 10, 0, 0}});
    ASSERT_EQ(curve.keys.size(), 3u);
    EXPECT_EQ(curve.keys[0].time, 0);
    EXPECT_EQ(curve.keys[1].time, 1);
    EXPECT_EQ(curve.keys[2].time, 3);
    // Time 1.5 is a quarter into the segment from 1 to 3: 10 - 10 * 0.15625 = 8.4375.
    ExpectSamples(curve, {{0.5f, 5}, {1, 10}, {1.5f, 8.4375f}, {2, 5}, {3, 0}});
}

TEST(Curve, SingleKeyIsConstant) {
    ExpectSamples(Curve::Constant(3), {{-5, 3}, {0, 3}, {0.5f, 3}, {100, 3}});
    // The slopes of 7 have no effect, because one key has no segment.
    ExpectSamples(Curve({{5, -2, 7, 7}}), {{0, -2}, {5, -2}, {6, -2}});
}

TEST(Curve, ComparesByKeys) {
    // The keys are given backwards and still match, since the constructor sorts them.
    EXPECT_EQ(Curve::EaseInOut(), Curve({{1, 1, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_FALSE(Curve::EaseInOut() == Curve::Linear());
}

}  // namespace
}  // namespace platform
