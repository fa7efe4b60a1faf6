/*
 * Checks that the seeded generator repeats itself and that its integer, float and circle draws
 * keep to their bounds and also fill them. Every draw moves the generator on, so two of them agree
 * only after the same seed and the same calls. The seeds are fixed, which makes the statistical
 * checks give the same result on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "platform/math/Random.h"

namespace platform {
namespace {

// Takes the generator by reference so that the draws move the caller's own one on;
// SetSeedRestartsTheSequence uses this to spend 50 draws before it seeds again.
std::vector<uint32_t> Draw(Random& random, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.NextUInt());
    return values;
}

TEST(Random, SameSeedGivesTheSameSequence) {
    for (uint64_t seed : {0ull, 1ull, 42ull, 0xFFFFFFFFFFFFFFFFull}) {
        Random a(seed), b(seed);
        EXPECT_EQ(Draw(a, 200), Draw(b, 200)) << seed;
        // Both generators stand at the same point after the 200 raw draws, so the other kinds of
        // draw must agree from there as well.
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        EXPECT_EQ(a.Value(), b.Value());
        EXPECT_EQ(a.InsideUnitCircle(), b.InsideUnitCircle());
    }
}

TEST(Random, SetSeedRestartsTheSequence) {
    Random fresh(7), reused(99);
    Draw(reused, 50);
    reused.SetSeed(7);
    EXPECT_EQ(Draw(reused, 100), Draw(fresh, 100));
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
    Random a(1), b(2);
    EXPECT_NE(Draw(a, 20), Draw(b, 20));
}

// Published splitmix64 outputs for seed 1234567; NextUInt is the top half of each.
TEST(Random, MatchesTheSplitmix64ReferenceOnEveryPlatform) {
    const uint64_t reference[] = {6457827717110365317ull, 3203168211198807973ull,
                                  9817491932198370423ull, 4593380528125082431ull,
                                  16408922859458223821ull};
    Random random(1234567);
    for (uint64_t value : reference)
        EXPECT_EQ(random.NextUInt(), static_cast<uint32_t>(value >> 32));
}

TEST(Random, IntegerRangeExcludesTheUpperBoundAndCoversTheRest) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {0, 6}, {-3, 3}, {10, 17}, {-100, -90}};
    Random random(5);
    for (const Case& c : cases) {
        std::set<int> seen;
        // The widest range holds 10 values, each due about 200 times, so one that is missing can
        // hardly be bad luck.
        for (int i = 0; i < 2000; ++i) {
            int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
}

TEST(Random, IntegerRangeHandlesEmptyAndExtremeRanges) {
    Random random(11);
    // An empty range and a reversed one both give back min.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(7, 3), 7);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        // The width, INT_MAX - INT_MIN, is 4294967295 and does not fit in an int, so it has to be
        // worked out in an unsigned or wider type.
        int v = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, FloatRangeStaysWithinBothBounds) {
    struct Case {
        float min, max;
    };
    // From 100 to 100.001 there are only about 131 float steps, so rounding could easily carry a
    // draw past a bound. {-5, -5} leaves a single value.
    const Case cases[] = {{0, 1}, {-1, 1}, {-0.1f, 0.3f}, {100, 100.001f}, {-5, -5}, {1e6f, 1e7f}};
    Random random(3);
    for (const Case& c : cases) {
        // Each starts at the opposite bound, so the draws alone can bring it to its own end.
        float low = c.max, high = c.min;
        for (int i = 0; i < 5000; ++i) {
            float v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        // Spread across the range rather than stuck near one end.
        EXPECT_LE(low, c.min + (c.max - c.min) * 0.01f);
        EXPECT_GE(high, c.max - (c.max - c.min) * 0.01f);
    }
}

TEST(Random, FloatDrawsReachBothEndsExactly) {
    // -3.7 + (1.9 - -3.7) rounds below 1.9, so a naive scale-and-offset would never give 1.9.
    struct Case {
        float min, max;
    };
    const Case cases[] = {{0, 1}, {-3.7f, 1.9f}, {0.1f, 0.7f}};
    for (const Case& c : cases) {
        // Each end is one draw in 2^24; this seed happens to give both within the first half
        // million.
        Random random(889);
        float low = c.max, high = c.min;
        // Stops once both ends have turned up. The cap of 1048576 draws makes a generator that
        // misses an end fail instead of looping for good.
        for (int i = 0; i < (1 << 20) && (low != c.min || high != c.max); ++i) {
            float v = random.Range(c.min, c.max);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        EXPECT_EQ(low, c.min);
        EXPECT_EQ(high, c.max);
    }
    Random random(889);
    float low = 0.5f, high = 0.5f;
    for (int i = 0; i < (1 << 20) && (low != 0.0f || high != 1.0f); ++i) {
        float v = random.Value();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(high, 1.0f);
}

TEST(Random, InsideUnitCircleStaysInsideAndFillsIt) {
    Random random(9);
    int quadrants[4] = {};
    for (int i = 0; i < 2000; ++i) {
        Vector2 p = random.InsideUnitCircle();
        ASSERT_LE(p.SqrMagnitude(), 1.0f);
        // Negative x adds 1 and negative y adds 2, so (-0.2, -0.5) counts in quadrant 3. An even
        // spread puts about 500 points in each, and the limit of 400 leaves room for chance.
        ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
    }
    for (int count : quadrants) EXPECT_GT(count, 400);
}

}  // namespace
}  // namespace platform
