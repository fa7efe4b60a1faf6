/*
 * Checks rotation maths in degrees against hand-written axis turns, known angles and the algebra
 * of unit quaternions: Euler angles both ways, look rotation, slerp, angle, inverse and equality.
 * Results are compared as rotations through SameRotation, or by turning a vector and comparing it
 * through Near, because q and -q turn vectors alike and their components would not match. Each
 * test builds its own values, so nothing passes from one to the next. The last test differs in
 * that it puts a row of rotations to one KeptForward object, whose memory of the previous question
 * is the point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/MathExpect.h"
#include "platform/math/Quaternion.h"

namespace platform {
namespace {

using test::Length;
using test::Near;
using test::SameRotation;

// Textbook rotations about one axis, written out independently of the quaternion code.
Vector3 RotateX(Vector3 v, float degrees) {
    // A positive angle takes +y towards +z. At 90 degrees c is 0 and s is 1, so forward (0, 0, 1)
    // becomes (0, -1, 0), which is down.
    float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}
Vector3 RotateY(Vector3 v, float degrees) {
    // The minus sign sits in the z row here, unlike in the other two: a positive angle takes +z
    // towards +x, so at 90 degrees forward (0, 0, 1) becomes right (1, 0, 0).
    float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}
Vector3 RotateZ(Vector3 v, float degrees) {
    // A positive angle takes +x towards +y, so at 90 degrees right (1, 0, 0) becomes up (0, 1, 0).
    float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

TEST(QuaternionEuler, SingleAxisTurnsFollowTheConventions) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // Pitch and yaw are tried with both signs, so a flipped sign cannot pass. The zero turn uses a
    // vector of three different components, so that swapped components would show.
    const Case cases[] = {
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{-90, 0, 0}, Vector3::Forward(), Vector3::Up()},
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, 0, 90}, Vector3::Up(), Vector3::Left()},
        {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::Euler(c.euler);
        EXPECT_TRUE(Near(q * c.input, c.expected))
            << c.euler.x << ", " << c.euler.y << ", " << c.euler.z;
        EXPECT_NEAR(Length(q), 1, 1e-6f);
    }
}

TEST(QuaternionEuler, AppliesZThenXThenY) {
    // No angle is zero: with only one turn left in a set, both orders would agree and the test
    // would prove nothing.
    const Vector3 angleSets[] = {{30, 50, 70}, {-40, 120, 15}, {80, -150, -100}};
    const Vector3 inputs[] = {Vector3::Forward(), Vector3::Up(), {0.3f, -1.2f, 2}};
    for (Vector3 e : angleSets) {
        for (Vector3 v : inputs) {
            // The innermost call acts first, so the vector is rolled by e.z, pitched by e.x and
            // then turned by e.y, each time about the fixed axes.
            Vector3 expected = RotateY(RotateX(RotateZ(v, e.z), e.x), e.y);
            EXPECT_TRUE(Near(Quaternion::Euler(e.x, e.y, e.z) * v, expected, 1e-5f));
            // The opposite order gives a different answer, so the check above does discriminate.
            EXPECT_FALSE(Near(expected, RotateZ(RotateX(RotateY(v, e.y), e.x), e.z), 1e-2f));
        }
    }
}

TEST(QuaternionEuler, ReadBackIsInRangeAndRebuildsTheRotation) {
    // Pitch runs from -85 to 85 in steps of 17 and so stays clear of 90 and -90, which the gimbal
    // lock test covers. Yaw and roll start below 0 and run past 360, so the angles read back have
    // to be wrapped.
    for (float pitch = -85; pitch <= 85; pitch += 17)
        for (float yaw = -350; yaw <= 710; yaw += 53)
            for (float roll = -200; roll <= 400; roll += 67) {
                Quaternion q = Quaternion::Euler(pitch, yaw, roll);
                Vector3 e = q.EulerAngles();
                for (int i = 0; i < 3; ++i) {
                    EXPECT_GE(e[i], 0.0f);
                    // The upper end is excluded, which plain wrapping can break: -1e-9f + 360
                    // rounds to exactly 360 in float.
                    EXPECT_LT(e[i], 360.0f);
                }
                // Rotations are compared here, not angles, because the input need not come back as
                // given: a pitch of -85 reads back as 275.
                EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q))
                    << pitch << ", " << yaw << ", " << roll;
            }
}

// Angles come back as given only in the canonical form, with pitch in 0 to 90 or 270 to 360 and
// yaw and roll in 0 to 360. Outside it a second triple names the same rotation: a pitch of 120
// equals a pitch of 60 with yaw and roll each turned by 180.
TEST(QuaternionEuler, ReadBackGivesCanonicalAnglesUnchanged) {
    const Vector3 cases[] = {{0, 0, 0},      {30, 200, 10}, {10, 20, 30},
                             {300, 45, 359}, {85, 1, 2},    {275, 90, 180}};
    for (Vector3 e : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(e).EulerAngles(), e, 2e-3f))
            << e.x << ", " << e.y << ", " << e.z;
}

TEST(QuaternionEuler, GimbalLockReadsBackWithoutNaN) {
    // At a pitch of 90 yaw and roll turn about the same line and only yaw minus roll counts, so
    // {90, 30, 40} equals {90, 0, 10}. At -90 it is their sum, so {-90, 10, 20} equals {-90, 30,
    // 0}. The split read back is therefore free, and only its range and the rebuilt rotation are
    // checked.
    const Vector3 cases[] = {{90, 30, 40}, {-90, 10, 20}, {90, 0, 0}, {270, 200, -75}};
    for (Vector3 input : cases) {
        Quaternion q = Quaternion::Euler(input);
        Vector3 e = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            // An arcsine gives NaN as soon as rounding pushes its argument past 1, which can
            // happen just at this pitch.
            EXPECT_TRUE(std::isfinite(e[i]));
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        // The sine is flat at 90 degrees: an error of 6e-8 in it shifts the angle by about 3.5e-4
        // radians. That is why this check passes a tolerance of its own.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-3f)) << input.x << ", " << input.y;
    }
}

TEST(QuaternionLookRotation, MapsForwardAndKeepsUpAsNearAsItCan) {
    struct Case {
        Vector3 forward, up;
    };
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Up()},
        {Vector3::Back(), Vector3::Up()},
        {{1, 0, 1}, Vector3::Up()},
        {{1, 2, 3}, Vector3::Up()},
        {{0, -1, 5}, {0, 3, 0}},
        {{1, 0, 0}, {0, 1, 1}},
        {{-2, 0.5f, -1}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        Vector3 f = c.forward.Normalized();
        // Taking away the part of up that lies along f leaves the nearest direction at right
        // angles to f. For {0, -1, 5} and {0, 3, 0} the dot product is about -0.588, which leaves
        // (0, 2.885, 0.577), or (0, 0.981, 0.196) at unit length.
        Vector3 wantedUp = (c.up - Vector3::Dot(c.up, f) * f).Normalized();
        EXPECT_TRUE(Near(q * Vector3::Forward(), f));
        EXPECT_TRUE(Near(q * Vector3::Up(), wantedUp));
        // Up comes first: with left-handed axes up cross forward is right, and the other order
        // would give left.
        EXPECT_TRUE(Near(q * Vector3::Right(), Vector3::Cross(wantedUp, f)));
        EXPECT_NEAR(Length(q), 1, 1e-6f);
    }
}

TEST(QuaternionLookRotation, DegenerateInputsStayValid) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));
    struct Case {
        Vector3 forward, up;
    };
    // In these pairs up is parallel to forward, opposite to it or zero, so nothing of it is left
    // at right angles to forward. The slanted pairs matter because rounding can leave a tiny
    // remainder there instead of an exact zero.
    const Case parallel[] = {{Vector3::Up(), Vector3::Up()},
                             {Vector3::Down(), Vector3::Up()},
                             {Vector3::Right(), Vector3::Right()},
                             {{0, 2, 0}, Vector3::Zero()},
                             {Vector3::Forward(), Vector3::Back()},
                             {{1, 1, 0}, {2, 2, 0}},
                             {{0.3f, -0.5f, 0.8f}, {-0.3f, 0.5f, -0.8f}}};
    for (const Case& c : parallel) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        Vector3 x = q * Vector3::Right(), y = q * Vector3::Up(), z = q * Vector3::Forward();
        EXPECT_TRUE(Near(z, c.forward.Normalized()));
        EXPECT_NEAR(x.Magnitude(), 1, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(x, y), 0, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(x, z), 0, 1e-5f);
        // With x and z of unit length and at right angles, this fixes y as well and rules out a
        // mirrored frame.
        EXPECT_TRUE(Near(Vector3::Cross(z, x), y));
        // With no usable up, x keeps as close to right as it can, so the roll does not jump.
        Vector3 f = c.forward.Normalized();
        // With forward along x, right minus its forward part is zero and has no direction to
        // compare. For {1, 1, 0} f.x is 0.707, and the expected x is (0.707, -0.707, 0).
        if (std::fabs(f.x) < 0.99f) {
            EXPECT_TRUE(Near(x, (Vector3::Right() - f.x * f).Normalized()))
                << f.x << ", " << f.y << ", " << f.z;
        }
    }
}

TEST(QuaternionSlerp, UnclampedFollowsTheArcAndExtrapolates) {
    Quaternion a = Quaternion::AngleAxis(10, Vector3::Up());
    Quaternion b = Quaternion::AngleAxis(100, Vector3::Up());
    for (float t : {-0.5f, 0.0f, 0.3f, 0.5f, 1.0f, 1.5f, 2.0f}) {
        Quaternion q = Quaternion::SlerpUnclamped(a, b, t);
        // b lies 90 degrees beyond a on the same axis, so t of -0.5 gives -35, 0.3 gives 37 and 2
        // gives 190.
        EXPECT_TRUE(SameRotation(q, Quaternion::AngleAxis(10 + 90 * t, Vector3::Up()))) << t;
        EXPECT_NEAR(Length(q), 1, 1e-6f) << t;
    }
}

TEST(QuaternionSlerp, NormalisesInputsAndClampsWhenAsked) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::AngleAxis(80, Vector3::Right());
    // The scaling leaves the rotation alone but makes the dot product with a 3 * cos 40, about
    // 2.3, which no arccosine accepts. The input has to be normalised first for the midpoint to be
    // 40 degrees.
    Quaternion scaledB{b.x * 3, b.y * 3, b.z * 3, b.w * 3};
    Quaternion mid = Quaternion::SlerpUnclamped(a, scaledB, 0.5f);
    EXPECT_NEAR(Length(mid), 1, 1e-6f);
    EXPECT_TRUE(SameRotation(mid, Quaternion::AngleAxis(40, Vector3::Right())));
    // SlerpUnclamped would go on to 120 degrees for 1.5 and back to -80 for -1.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.5f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1), a));
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::AngleAxis(20, Vector3::Right())));
}

TEST(QuaternionSlerp, TakesTheShorterWay) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::AngleAxis(270, Vector3::Up());  // the same as -90
    // b.w is cos 135, about -0.707, so b and its negation have dot products with a of opposite
    // sign though they are one rotation. Blending straight towards b would give 135 degrees as the
    // midpoint instead of -45.
    Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    for (Quaternion target : {b, negated}) {
        Quaternion mid = Quaternion::Slerp(a, target, 0.5f);
        EXPECT_TRUE(SameRotation(mid, Quaternion::AngleAxis(-45, Vector3::Up())));
    }
}

TEST(QuaternionSlerp, NearlyEqualRotationsStayFinite) {
    Quaternion a = Quaternion::AngleAxis(30, Vector3::Forward());
    // At 0.01 degrees apart the cosine of the half angle is 1 - 3.8e-9, which is 1 in float.
    // Dividing by the sine of an angle worked out from it would be zero by zero.
    Quaternion b = Quaternion::AngleAxis(30.01f, Vector3::Forward());
    for (float t : {0.0f, 0.5f, 1.0f, 3.0f}) {
        Quaternion q = Quaternion::SlerpUnclamped(a, b, t);
        EXPECT_NEAR(Length(q), 1, 1e-6f);
        EXPECT_TRUE(SameRotation(q, Quaternion::AngleAxis(30 + 0.01f * t, Vector3::Forward())));
    }
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, a, 0.5f), a));
}

TEST(Quaternion, AngleBetweenRotations) {
    struct Case {
        float degrees;
        Vector3 axis;
        float expected;
    };
    // The result is the smallest turn, within 0 to 180, so 270 counts as 90 and -120 as 120. The
    // 0.05 case needs care: its half-angle cosine is 1 - 9.5e-8, and the floats next to that stand
    // for about 0.040 and 0.056 degrees, both outside the tolerance.
    const Case cases[] = {{0, Vector3::Up(), 0},         {0.05f, Vector3::Up(), 0.05f},
                          {45, {1, 1, 0}, 45},           {180, Vector3::Right(), 180},
                          {270, Vector3::Forward(), 90}, {-120, {1, 2, 3}, 120}};
    Quaternion base = Quaternion::Euler(10, 20, 30);
    for (const Case& c : cases) {
        // Multiplying on the right adds the turn in base's own frame, so base cancels out and only
        // the added turn is measured.
        Quaternion other = base * Quaternion::AngleAxis(c.degrees, c.axis);
        EXPECT_NEAR(Quaternion::Angle(base, other), c.expected, 1e-3f) << c.degrees;
    }
}

TEST(Quaternion, InverseUndoesAndProductsCompose) {
    Quaternion q = Quaternion::Euler(25, -70, 140);
    Quaternion p = Quaternion::AngleAxis(33, {1, -1, 2});
    Vector3 v{0.5f, 2, -1};
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(Near((q * p) * v, q * (p * v)));
    // The inverse of a non-unit quaternion divides by the squared length, not just conjugates.
    Quaternion doubled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
    Quaternion product = Quaternion::Inverse(doubled) * doubled;
    // The conjugate alone would give a w of 4, the squared length of doubled.
    EXPECT_NEAR(product.w, 1, 1e-6f);
    EXPECT_NEAR(Length(product), 1, 1e-6f);
}

TEST(Quaternion, EqualityIsApproximateAndSignBlind) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_TRUE(q == negated);
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.001f));
    // One degree apart, the two have a dot product of cos 0.5, about 0.99996, so the tolerance
    // must be fine enough to tell that from 1.
    EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
    EXPECT_FALSE(q != negated);
}

TEST(Quaternion, DegenerateAxesAndLengths) {
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity()));
    // Dividing by a length of zero would give NaN, so identity stands in for a quaternion without
    // a direction.
    EXPECT_TRUE(SameRotation(Quaternion{0, 0, 0, 0}.Normalized(), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, {0, 5, 0}), Quaternion::Euler(0, 90, 0)));
    // The length is 5, the root of 9 + 16, which makes the parts 3/5 and 4/5.
    Quaternion n = Quaternion{0, 3, 0, 4}.Normalized();
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
}

// Caches keyed on a rotation rely on this: a value worked out from -0 may differ from one worked
// out from +0.
TEST(QuaternionIdentical, ComparesTheComponentsBitForBit) {
    // Under == a NaN differs from itself and -0 equals +0, so the last two cases would come out
    // the other way if the components were compared as floats.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        Quaternion a, b;
        bool identical;
    } cases[] = {
        {"the same values", {0.1f, 0.2f, 0.3f, 0.9f}, {0.1f, 0.2f, 0.3f, 0.9f}, true},
        {"one component apart", {0.1f, 0.2f, 0.3f, 0.9f}, {0.1f, 0.2f, 0.3f, 0.8f}, false},
        {"zeros of two signs", {0, 0, 0, 1}, {-0.0f, 0, 0, 1}, false},
        {"the same NaN", {nan, 0, 0, 1}, {nan, 0, 0, 1}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Quaternion::Identical(c.a, c.b), c.identical) << c.what;
}

// Whatever rotation comes, in whatever order, the kept forward is the one worked out from it:
// the zero rotation first (a placeholder of zeros would have matched it), then turns and back.
TEST(KeptForward, GivesTheForwardOfEachRotationAskedAbout) {
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    // turn comes twice running to ask about a rotation already kept. The last two differ only in
    // the sign bit of x, so a comparison by == would take the second for the first.
    const Quaternion asked[] = {{0, 0, 0, 0}, Quaternion::Identity(), turn, turn, {-0.0f, 0, 0, 1}, Quaternion::Identity()};
    KeptForward kept;
    for (const Quaternion& rotation : asked) {
        const Vector3 expected = rotation * Vector3::Forward();
        const Vector3 got = kept.Of(rotation);
        EXPECT_TRUE(Vector3::Identical(got, expected)) << rotation.x << " " << rotation.y << " " << rotation.z << " " << rotation.w;
    }
}

}  // namespace
}  // namespace platform
