/*
 * Checks both vector types with values that can be worked out by hand: arithmetic, lengths,
 * interpolation, cross products, bitwise comparison and conversion. Inputs are mostly small whole
 * numbers and halves, which float holds exactly, so many results can be compared outright; those
 * that may round go through Near or EXPECT_FLOAT_EQ.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/MathExpect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
namespace {

using test::Near;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    struct Case {
        Vector3 a, b, expected;
    };
    // Going round in the order right, up, forward, two neighbours give the third, and swapping
    // them flips the sign. For {1, 2, 3} and {4, 5, 6} the parts are 2*6 - 3*5 = -3, 3*4 - 1*6 = 6
    // and 1*5 - 2*4 = -3. Parallel vectors give zero.
    const Case cases[] = {
        {Vector3::Right(), Vector3::Up(), Vector3::Forward()},
        {Vector3::Up(), Vector3::Forward(), Vector3::Right()},
        {Vector3::Forward(), Vector3::Right(), Vector3::Up()},
        {Vector3::Up(), Vector3::Right(), Vector3::Back()},
        {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
        {{2, 0, 0}, {4, 0, 0}, Vector3::Zero()},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(Vector3::Cross(c.a, c.b), c.expected));
}

TEST(Vector3, ArithmeticAndIndexing) {
    Vector3 v{1, -2, 3};
    EXPECT_EQ(v + Vector3::One(), (Vector3{2, -1, 4}));
    EXPECT_EQ(v - Vector3::One(), (Vector3{0, -3, 2}));
    EXPECT_EQ(-v, (Vector3{-1, 2, -3}));
    EXPECT_EQ(2.0f * v, v * 2.0f);
    EXPECT_EQ(v * 2.0f, (Vector3{2, -4, 6}));
    EXPECT_EQ(v / 2.0f, (Vector3{0.5f, -1, 1.5f}));
    EXPECT_EQ(Vector3::Scale(v, {2, 3, 4}), (Vector3{2, -6, 12}));
    EXPECT_FLOAT_EQ(Vector3::Dot(v, {4, 5, 6}), 12);
    // Works on a copy, as v is compared with it afterwards. The steps give (2, -1, 4), then (2,
    // -3, 4), then (6, -9, 12).
    Vector3 w = v;
    w += {1, 1, 1};
    w -= {0, 2, 0};
    w *= 3;
    EXPECT_EQ(w, (Vector3{6, -9, 12}));
    EXPECT_NE(w, v);
    w[1] = 7;
    EXPECT_EQ(w[0], 6);
    EXPECT_EQ(w[1], 7);
    EXPECT_EQ(w[2], 12);
}

TEST(Vector3, LengthsAndNormalizing) {
    // 4 + 9 + 36 is 49, so the length is exactly 7. The two points given to Distance below differ
    // by the same (2, 3, 6).
    Vector3 v{2, 3, 6};
    EXPECT_FLOAT_EQ(v.Magnitude(), 7);
    EXPECT_FLOAT_EQ(v.SqrMagnitude(), 49);
    EXPECT_TRUE(Near(v.Normalized(), {2.0f / 7, 3.0f / 7, 6.0f / 7}));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {3, 4, 7}), 7);
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    // A length this small counts as zero, so callers can get a zero vector back from Normalized
    // even when the input was not quite zero.
    EXPECT_EQ((Vector3{1e-7f, 0, 0}).Normalized(), Vector3::Zero());
}

TEST(Vector3, LerpClampsAndLerpUnclampedExtrapolates) {
    Vector3 a{0, 10, -4}, b{10, 20, 4};
    struct Case {
        float t;
        Vector3 clamped, unclamped;
    };
    // At 0.25 both versions give 0 + 2.5, 10 + 2.5 and -4 + 2. At 2 the clamped one stays at b
    // while the other goes as far again beyond it.
    const Case cases[] = {
        {-1, a, {-10, 0, -12}}, {0, a, a}, {0.25f, {2.5f, 12.5f, -2}, {2.5f, 12.5f, -2}}, {1, b, b},
        {2, b, {20, 30, 12}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Vector3::Lerp(a, b, c.t), c.clamped)) << c.t;
        EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, c.t), c.unclamped)) << c.t;
    }
}

// Transforms skip Euler angles given again by this test: only the same bits are sure to convert
// to the same rotation.
TEST(Vector3, IdenticalComparesTheComponentsBitForBit) {
    // The rows with the two zeros and the NaN tell a comparison of bits from one by ==, which
    // would reverse both answers.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        Vector3 a, b;
        bool identical;
    } cases[] = {
        {"the same values", {30, 0, -8}, {30, 0, -8}, true},
        {"one component apart", {30, 0, -8}, {30, 0, -7.999f}, false},
        {"zeros of two signs", {0, 0, 0}, {0, -0.0f, 0}, false},
        {"the same NaN", {nan, 1, 2}, {nan, 1, 2}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Vector3::Identical(c.a, c.b), c.identical) << c.what;
}

TEST(Vector2, ArithmeticLengthsAndLerp) {
    Vector2 v{3, -4};
    EXPECT_EQ(v + Vector2::One(), (Vector2{4, -3}));
    EXPECT_EQ(v - Vector2::One(), (Vector2{2, -5}));
    EXPECT_EQ(-v, (Vector2{-3, 4}));
    EXPECT_EQ(0.5f * v, (Vector2{1.5f, -2}));
    EXPECT_EQ(v / 2.0f, (Vector2{1.5f, -2}));
    EXPECT_FLOAT_EQ(v.Magnitude(), 5);
    EXPECT_FLOAT_EQ(Vector2::Dot(v, {2, 1}), 2);
    EXPECT_FLOAT_EQ(Vector2::Distance(v, Vector2::Zero()), 5);
    EXPECT_FLOAT_EQ(v.Normalized().x, 0.6f);
    EXPECT_FLOAT_EQ(v.Normalized().y, -0.8f);
    EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
    // A t of 3 is held to 1, so the result is v itself.
    EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), v, 3), v);
    EXPECT_EQ(Vector2::LerpUnclamped(Vector2::Zero(), v, 2), (Vector2{6, -8}));
    // The steps give (4, -3), then (4, -4), then (8, -8).
    Vector2 w = v;
    w += {1, 1};
    w -= {0, 1};
    w *= 2;
    EXPECT_EQ(w, (Vector2{8, -8}));
}

TEST(Vector3, ConvertsToAndFromVector2) {
    // z is 0 unless it is given, and the way back drops it, so a round trip through Vector2 loses
    // the depth.
    EXPECT_EQ(ToVector3(Vector2{1, 2}), (Vector3{1, 2, 0}));
    EXPECT_EQ(ToVector3(Vector2{1, 2}, 5), (Vector3{1, 2, 5}));
    EXPECT_EQ(ToVector2(Vector3{1, 2, 3}), (Vector2{1, 2}));
}

}  // namespace
}  // namespace platform
