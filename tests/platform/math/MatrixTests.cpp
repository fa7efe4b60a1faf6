/*
 * Checks 4x4 matrices against results computed another way: transforms against the same steps done
 * with quaternions and vectors, inverses against the identity, and projections against known
 * corners of the view volume. The transform tests share a table of positions, rotations and
 * scales, and most comparisons allow for float error. KeptTRS is the exception: it has to match
 * TRS bit for bit, whichever calls came before.
 */
#include <gtest/gtest.h>

#include "support/MathExpect.h"
#include "platform/math/Matrix4x4.h"

#include <cstring>

namespace platform {
namespace {

using test::Near;

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Rotation about several axes is combined with uneven scales, so that a wrong order of steps shows
// up. No scale is zero, which keeps these matrices invertible.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 10}, {30, -60, 45}, {2, 0.5f, 3}},
    {{100, -50, 7}, {-80, 170, 10}, {0.1f, 4, 1}},
};

const Vector3 kPoints[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}, {-7, 4, 1}};

void ExpectIdentity(const Matrix4x4& m, float tolerance) {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(m(row, col), row == col ? 1 : 0, tolerance) << row << ", " << col;
}

TEST(Matrix4x4, TrsTimesInverseIsIdentity) {
    for (const TrsCase& c : kTrsCases) {
        Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        // Both orders are checked, since the product of two matrices depends on their order.
        ExpectIdentity(m * m.Inverse(), 1e-4f);
        ExpectIdentity(m.Inverse() * m, 1e-4f);
    }
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    for (const TrsCase& c : kTrsCases) {
        Quaternion q = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        for (Vector3 p : kPoints) {
            // The three steps done by hand: scale first, then rotate, then move. With an uneven
            // scale, rotating first would give another point.
            Vector3 expected = q * Vector3::Scale(p, c.scale) + c.position;
            EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-4f));
            EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-4f));
            // A vector is a direction, so the translation is left out.
            EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(p, c.scale), 1e-4f));
            // The tolerance is looser because the inverse magnifies errors: undoing a scale of 0.1
            // multiplies them by ten.
            EXPECT_TRUE(Near(m.Inverse().MultiplyPoint(expected), p, 1e-3f));
        }
    }
}

TEST(Matrix4x4, ProductAppliesTheRightHandSideFirst) {
    Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    Matrix4x4 b = Matrix4x4::TRS({-5, 0, 1}, Quaternion::Euler(45, 0, 10), {1, 3, 1});
    // The point passes through b and then through a. The uneven scale in b keeps the opposite
    // order from giving the same result.
    for (Vector3 p : kPoints)
        EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-4f));
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    Matrix4x4 m = Matrix4x4::TRS({7, 8, 9}, Quaternion::Identity(), {1, 1, 1});
    // The translation is the fourth column, and columns are stored one after another, so it starts
    // at index 3 * 4 = 12.
    EXPECT_EQ(m.m[12], 7);
    EXPECT_EQ(m.m[13], 8);
    EXPECT_EQ(m.m[14], 9);
    EXPECT_EQ(m(0, 3), 7);
    Matrix4x4 counting;
    for (int i = 0; i < 16; ++i) counting.m[i] = static_cast<float>(i);
    Matrix4x4 t = counting.Transpose();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Row 1, column 2 is element 2 * 4 + 1 = 9.
            EXPECT_EQ(counting(row, col), col * 4 + row);
            EXPECT_EQ(t(row, col), counting(col, row));
        }
    EXPECT_EQ(t.Transpose(), counting);
}

// Compares bytes because == treats 0 and -0 as equal, and these can tell two matrices apart here.
bool SameBits(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

// Each call follows the one above it, as siblings follow each other: whatever came before, the
// matrix has the bits of TRS. The near misses are ones that == takes for the same values.
TEST(KeptTRS, GivesTheBitsOfTrsWhateverCameBefore) {
    struct Step {
        const char* what;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    const Quaternion turn = Quaternion::Euler(0, 10, 0);
    // Neighbouring steps differ in few values, so reusing too much from the call before would
    // show. The turn comes back after a slightly larger one, the scale changes between 0 and -0,
    // and the last rotation has a squared length of 0.5, so it is not normalised.
    const Step steps[] = {
        {"the first", {0, -0.5f, 100}, Quaternion::Identity(), {30, 1, 10}},
        {"only the position moved", {0, -0.5f, 110}, Quaternion::Identity(), {30, 1, 10}},
        {"a turn", {0, -0.5f, 110}, turn, {30, 1, 10}},
        {"a turn a hair further", {0, -0.5f, 110}, Quaternion::Euler(0, 10.001f, 0), {30, 1, 10}},
        {"the first turn, moved", {4, 0, 0}, turn, {30, 1, 10}},
        {"a longer piece", {4, 0, 0}, turn, {30, 1, 11}},
        {"a flat piece", {4, 0, 0}, turn, {0, 1, 11}},
        {"a flat piece whose zero is negative", {4, 0, 0}, turn, {-0.0f, 1, 11}},
        {"a rotation not of unit length", {4, 0, 0}, {0, 0.5f, 0, 0.5f}, {1, 1, 1}},
    };
    // One object serves the whole list; a new one for each step would have nothing left over from
    // earlier calls to get wrong.
    KeptTRS kept;
    for (const Step& step : steps) {
        EXPECT_TRUE(SameBits(kept.Of(step.position, step.rotation, step.scale), Matrix4x4::TRS(step.position, step.rotation, step.scale)))
            << step.what;
    }
}

TEST(Matrix4x4, SingularInverseIsZero) {
    // A y scale of 0 flattens space onto a plane, so no inverse exists. The result is the default
    // matrix, not the infinities that dividing by a zero determinant would give.
    Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::Identity(), {1, 0, 1});
    EXPECT_EQ(flat.Inverse(), Matrix4x4{});
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToClipSpace) {
    const float zNear = 0.5f, zFar = 100, aspect = 2, halfHeight = zNear;  // fov 90: tan(45) = 1
    Matrix4x4 p = Matrix4x4::Perspective(90, aspect, zNear, zFar);
    struct Case {
        Vector3 view, ndc;
    };
    // The view looks along -z, with the near plane at -1 and the far plane at 1 after the divide
    // by depth. At depth 100 the half height is 100 and the half width 200, so the last point
    // lands on the corner (1, 1, 1).
    const Case cases[] = {
        {{0, 0, -zNear}, {0, 0, -1}},
        {{0, 0, -zFar}, {0, 0, 1}},
        {{0, halfHeight, -zNear}, {0, 1, -1}},
        {{-aspect * halfHeight, -halfHeight, -zNear}, {-1, -1, -1}},
        {{aspect * zFar, zFar, -zFar}, {1, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.ndc, 1e-4f));
}

TEST(Matrix4x4, OrthoMapsTheBoxToClipSpace) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 6, -1, 3, 1, 11);
    struct Case {
        Vector3 view, ndc;
    };
    // The arguments are left, right, bottom, top, near and far. The centre of the box is x = (-4 +
    // 6) / 2 = 1, y = 1 and z = -6, which maps to the origin.
    const Case cases[] = {{{-4, -1, -1}, {-1, -1, -1}},
                          {{6, 3, -11}, {1, 1, 1}},
                          {{1, 1, -6}, {0, 0, 0}},
                          {{6, -1, -1}, {1, -1, -1}}};
    for (const Case& c : cases) EXPECT_TRUE(Near(o.MultiplyPoint(c.view), c.ndc, 1e-5f));
}

}  // namespace
}  // namespace platform
