/*
 * Checks the scalar math helpers with small tables of inputs and worked results, mostly at the
 * edges where a plain formula would go wrong: halves, the ends of the int range, NaN, zero lengths
 * and equal bounds. The rounding table is shared by two tests, one in the default rounding mode
 * and one that runs it again under each of the other modes.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

struct RoundCase {
    float input;
    int nearestEven;
    int floor;
    int ceil;
};

// Halves show the rule: 2.5 goes to 2 and 3.5 to 4, and -2.5 to -2 and not -3. The last input is
// still exact, as floats hold every whole number up to 2^24 = 16777216, so all three conversions
// must return 10000001.
constexpr RoundCase kRoundCases[] = {
    {0.0f, 0, 0, 0},     {0.5f, 0, 0, 1},
    {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3},
    {3.5f, 4, 3, 4},     {2.4f, 2, 2, 3},
    {2.6f, 3, 2, 3},     {-0.5f, 0, -1, 0},
    {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2},
    {-3.5f, -4, -4, -3}, {-2.4f, -2, -3, -2},
    {-2.6f, -3, -3, -2}, {7.0f, 7, 7, 7},
    {-7.0f, -7, -7, -7}, {1e7f + 1, 10000001, 10000001, 10000001},
};

void ExpectRoundingTable() {
    for (const RoundCase& c : kRoundCases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Mathf::RoundToInt(c.input), c.nearestEven);
        EXPECT_EQ(Mathf::Round(c.input), static_cast<float>(c.nearestEven));
        EXPECT_EQ(Mathf::FloorToInt(c.input), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.input), c.ceil);
    }
}

TEST(Mathf, RoundingSendsHalvesToTheEvenNeighbour) { ExpectRoundingTable(); }

TEST(Mathf, RoundingIgnoresTheGlobalRoundingMode) {
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        SCOPED_TRACE(mode);
        std::fesetround(mode);
        ExpectRoundingTable();
    }
    // The mode belongs to the whole thread, so leaving it changed would affect the tests that run
    // after this one.
    std::fesetround(FE_TONEAREST);
}

TEST(Mathf, IntegerConversionsSaturate) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A plain cast of these values to int is undefined in C++, so the conversions must handle
    // values out of range and NaN themselves.
    for (auto convert : {Mathf::RoundToInt, Mathf::FloorToInt, Mathf::CeilToInt}) {
        EXPECT_EQ(convert(1e20f), INT_MAX);
        EXPECT_EQ(convert(-1e20f), INT_MIN);
        EXPECT_EQ(convert(nan), 0);
    }
}

TEST(Mathf, SaturatingSumsAndDifferencesHoldAtTheIntRange) {
    struct Case {
        int a, b, sum, difference;
    };
    // The difference is a - b. 0 - INT_MIN would be 2^31, one more than INT_MAX, so it is held at
    // INT_MAX, while -1 - INT_MAX is exactly INT_MIN and needs no clamping.
    const Case cases[] = {
        {2, 3, 5, -1},
        {INT_MAX - 5, 10, INT_MAX, INT_MAX - 15},
        {INT_MAX, 1, INT_MAX, INT_MAX - 1},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1},
        {INT_MIN, 1, INT_MIN + 1, INT_MIN},
        {0, INT_MIN, INT_MIN, INT_MAX},
        {-1, INT_MAX, INT_MAX - 1, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(Mathf::SaturatingSubtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

TEST(Mathf, Approximately) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance grows with the values: 0.5 apart is equal at 1e6, while 0.00001 apart is not
    // at 1. Close to zero it is tiny but not zero, so Epsilon still counts as equal to 0 and 1e-40
    // does not.
    const Case cases[] = {
        {1.0f, 1.0f, true},        {1.0f, 1.0000001f, true},     {1.0f, 1.00001f, false},
        {0.0f, 0.0f, true},        {0.0f, Mathf::Epsilon, true}, {0.0f, 1e-40f, false},
        {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false},   {-1.0f, 1.0f, false},
        {-5.0f, -5.000001f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
    }
}

TEST(Mathf, RepeatWrapsIntoHalfOpenRange) {
    struct Case {
        float t, length, expected;
    };
    // Negative input wraps up from the end, so -10 becomes 350, and a whole multiple such as -720
    // gives 0, not 360. A length of 0 gives 0 instead of a division by zero.
    const Case cases[] = {{370, 360, 10},  {-10, 360, 350},    {720, 360, 0}, {-720, 360, 0},
                          {2.5f, 1, 0.5f}, {-0.25f, 1, 0.75f}, {5, 0, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.expected) << c.t;
    // A tiny negative would round to exactly the length; it must wrap to the start instead.
    float r = Mathf::Repeat(-1e-9f, 360);
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 360.0f);
}

TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
    struct Case {
        float current, target, expected;
    };
    // Results lie above -180 and up to 180. From 10 to 350 is 340, more than half a turn, so it
    // becomes 340 - 360 = -20. A half turn is +180 from either side, as 0 to -180 shows.
    const Case cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 540, 180},
                          {0, -180, 180}, {90, 90, 0},   {-30, 30, 60}, {720, 0, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.expected)
            << c.current << " -> " << c.target;
}

TEST(Mathf, InterpolationHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 2), 20);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, -1), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 2), 30);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    // Reversed bounds work the same way: (15 - 20) / (10 - 20) = 0.5. Equal bounds, two lines
    // down, give 0 where the formula would be 0 / 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20, 10, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 5), 0);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    // A step longer than the distance left stops at the target instead of passing it.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 20), 10);
}

TEST(Mathf, ClampAndSign) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp(1.5f, 0.0f, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.5f), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1);
    // Zero counts as positive, so the result is never 0 and can be used as a factor.
    EXPECT_FLOAT_EQ(Mathf::Sign(0), 1);
    EXPECT_FLOAT_EQ(Mathf::Sign(-2), -1);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180, std::acos(-1.0f));
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::Deg2Rad, 1);
}

}  // namespace
}  // namespace platform
