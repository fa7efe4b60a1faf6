#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

// Column-major 4x4 matrix (element (row, col) is m[col * 4 + row]), acting on column vectors.
struct Matrix4x4 {
    float m[16] = {};

    float& operator()(int row, int col) { return m[col * 4 + row]; }
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    bool operator==(const Matrix4x4&) const = default;

    static Matrix4x4 Identity();
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // OpenGL clip space (depth -1..1) for a right-handed view looking down -z.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);

    // Transforms a point including the perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Transforms a point by an affine matrix (bottom row ignored).
    Vector3 MultiplyPoint3x4(Vector3 p) const { return MultiplyVector(p) + Vector3{m[12], m[13], m[14]}; }
    // Transforms a direction (translation ignored).
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    // A singular matrix gives the zero matrix.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

// Matrix4x4::TRS for a caller that builds many matrices in a row with one rotation and scale
// (the 2000 pieces of a track): the rotation and scale columns are kept from the last call and
// worked out again only when the rotation or the scale differs in a bit, so every matrix has the
// bits that TRS gives.
class KeptTRS {
public:
    Matrix4x4 Of(Vector3 position, Quaternion rotation, Vector3 scale);

private:
    Quaternion rotation;
    Vector3 scale;
    Matrix4x4 basis;  // TRS(0, rotation, scale)
    bool kept = false;
};

}  // namespace platform
