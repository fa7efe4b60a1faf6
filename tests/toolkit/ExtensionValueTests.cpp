/*
 * Checks small colour, float, integer and vector helpers as plain functions: values go in, a
 * result comes out, and the test compares it with the expected one. Where several helpers share a
 * signature, a table of function pointers lets one loop run them all; the rest are called
 * directly. The tests share no state and need no order. Comparisons are exact, since the inputs
 * either pass through unchanged or give results that floats hold without rounding.
 */
#include "toolkit/CustomColorExtensions.h"
#include "toolkit/CustomFloatExtensions.h"
#include "toolkit/CustomIntegerExtensions.h"
#include "toolkit/CustomVectorExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <type_traits>

using platform::Color;
using platform::Color32;
using platform::Vector2;
using platform::Vector3;

namespace {

// Every setter has a float and a byte form under one name. The pointer types in Case select the
// right overload, which is why each row can name the same function twice.
TEST(ColorExtensions, EachSetterReplacesItsOwnChannelOnly) {
    namespace ext = CustomColorExtensions;
    struct Case {
        const char* name;
        Color (*setFloat)(Color, float);
        Color32 (*setByte)(Color32, uint8_t);
        Color expected;
        Color32 expectedBytes;
    };
    // All four channels differ, so a setter that wrote to the wrong channel or mixed two up would
    // be noticed.
    const Color base{0.1f, 0.2f, 0.3f, 0.4f};
    const Color32 bytes{10, 20, 30, 40};
    const Case cases[] = {
        {"R", ext::SetR, ext::SetR, {0.9f, 0.2f, 0.3f, 0.4f}, {250, 20, 30, 40}},
        {"G", ext::SetG, ext::SetG, {0.1f, 0.9f, 0.3f, 0.4f}, {10, 250, 30, 40}},
        {"B", ext::SetB, ext::SetB, {0.1f, 0.2f, 0.9f, 0.4f}, {10, 20, 250, 40}},
        {"A", ext::SetA, ext::SetA, {0.1f, 0.2f, 0.3f, 0.9f}, {10, 20, 30, 250}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.setFloat(base, 0.9f), c.expected) << "Set" << c.name << " on a colour";
        EXPECT_EQ(c.setByte(bytes, 250), c.expectedBytes) << "Set" << c.name << " on a 32-bit colour";
    }
    EXPECT_EQ(ext::SetR(base, 1.5f).r, 1.5f) << "a float channel is stored as given, not clamped";
}

TEST(FloatExtensions, AbsAndTheClampsFollowTheirRules) {
    namespace ext = CustomFloatExtensions;
    EXPECT_EQ(ext::Abs(-2.5f), 2.5f);
    EXPECT_EQ(ext::Abs(2.5f), 2.5f);
    // Negative zero compares equal to zero, so an ordinary comparison would miss a sign left
    // behind. Only the sign bit shows it.
    EXPECT_FALSE(std::signbit(ext::Abs(-0.0f)));
    EXPECT_EQ(ext::ClampHigh(3, 10), 3);
    EXPECT_EQ(ext::ClampHigh(12, 10), 10);
    EXPECT_EQ(ext::ClampLow(3, 10), 10);
    EXPECT_EQ(ext::ClampLow(12, 10), 12);
    struct Case {
        float value, minValue, maxValue, expected;
    };
    // In the crossed rows the bounds are 5 and 0. The value 3 is below 5 and gives 5, while 5
    // itself is not below 5, goes on to the upper test and gives 0.
    const Case cases[] = {
        {3, 0, 5, 3}, {-1, 0, 5, 0}, {7, 0, 5, 5}, {0, 0, 5, 0}, {5, 0, 5, 5},
        // With the bounds crossed the lower one is tested first: below it gives it, all else the upper.
        {-1, 5, 0, 5}, {3, 5, 0, 5}, {5, 5, 0, 0}, {7, 5, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ext::Clamp(c.value, c.minValue, c.maxValue), c.expected)
            << "Clamp(" << c.value << ", " << c.minValue << ", " << c.maxValue << ")";
    }
}

// The clamps take integers but return floats, which hold whole numbers exactly only up to
// 16,777,216; larger results may be rounded. Abs stays an int.
TEST(IntegerExtensions, ClampsGiveFloatsAndAbsWrapsOnlyAtTheMostNegative) {
    namespace ext = CustomIntegerExtensions;
    // Checked while compiling, as the value comparisons below would also pass with another numeric
    // return type.
    static_assert(std::is_same_v<decltype(ext::Clamp(7, 0, 5)), float>);
    static_assert(std::is_same_v<decltype(ext::Abs(-7)), int>);
    EXPECT_EQ(ext::Clamp(7, 0, 5), 5.0f);
    EXPECT_EQ(ext::Clamp(-7, 0, 5), 0.0f);
    EXPECT_EQ(ext::Clamp(3, 0, 5), 3.0f);
    EXPECT_EQ(ext::Clamp(3, 5, 0), 5.0f);
    EXPECT_EQ(ext::Clamp(7, 5, 0), 0.0f);
    EXPECT_EQ(ext::ClampHigh(3, 10), 3.0f);
    EXPECT_EQ(ext::ClampHigh(30, 10), 10.0f);
    EXPECT_EQ(ext::ClampLow(3, 10), 10.0f);
    struct Case {
        int value, expected;
    };
    // The smallest int has no positive counterpart: 2,147,483,648 is one more than INT_MAX. Abs
    // returns it unchanged, so a caller cannot rely on a result of at least 0.
    const Case cases[] = {{-7, 7}, {7, 7}, {0, 0}, {INT_MAX, INT_MAX}, {-INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}};
    for (const Case& c : cases) EXPECT_EQ(ext::Abs(c.value), c.expected) << "Abs(" << c.value << ")";
}

// With 10 as the operand and a component of 2, set, add and multiply give 10, 12 and 20, so no
// operation can pass for another. As with the colours, the pointer type picks the 3-vector or
// 2-vector overload.
TEST(VectorExtensions, SetAddAndMulTouchOneComponent) {
    namespace ext = CustomVectorExtensions;
    struct Case3 {
        const char* name;
        Vector3 (*op)(Vector3, float);
        Vector3 expected;
    };
    const Vector3 v{2, 3, 4};
    const Case3 cases3[] = {
        {"SetX", ext::SetX, {10, 3, 4}}, {"SetY", ext::SetY, {2, 10, 4}}, {"SetZ", ext::SetZ, {2, 3, 10}},
        {"AddX", ext::AddX, {12, 3, 4}}, {"AddY", ext::AddY, {2, 13, 4}}, {"AddZ", ext::AddZ, {2, 3, 14}},
        {"MulX", ext::MulX, {20, 3, 4}}, {"MulY", ext::MulY, {2, 30, 4}}, {"MulZ", ext::MulZ, {2, 3, 40}},
    };
    for (const Case3& c : cases3) EXPECT_EQ(c.op(v, 10), c.expected) << c.name << " on a 3-vector";
    struct Case2 {
        const char* name;
        Vector2 (*op)(Vector2, float);
        Vector2 expected;
    };
    const Vector2 w{2, 3};
    const Case2 cases2[] = {
        {"SetX", ext::SetX, {10, 3}}, {"SetY", ext::SetY, {2, 10}}, {"AddX", ext::AddX, {12, 3}},
        {"AddY", ext::AddY, {2, 13}}, {"MulX", ext::MulX, {20, 3}}, {"MulY", ext::MulY, {2, 30}},
    };
    for (const Case2& c : cases2) EXPECT_EQ(c.op(w, 10), c.expected) << c.name << " on a 2-vector";
}

// Going to three components fills z with 0, and going back drops it, so a 3-vector does not
// survive the round trip. The difference (3, 4, 0) has length 5; a normalised result would be
// (0.6, 0.8, 0).
TEST(VectorExtensions, ConversionsAndDirection) {
    namespace ext = CustomVectorExtensions;
    EXPECT_EQ(ext::ToVector3(Vector2{3, 4}), (Vector3{3, 4, 0}));
    EXPECT_EQ(ext::ToVector2(Vector3{3, 4, 5}), (Vector2{3, 4}));
    EXPECT_EQ(ext::DirectionTo({1, 1, 1}, {4, 5, 1}), (Vector3{3, 4, 0})) << "end minus start, not normalised";
    EXPECT_EQ(ext::DirectionTo({4, 5, 1}, {1, 1, 1}), (Vector3{-3, -4, 0}));
}

} // namespace
