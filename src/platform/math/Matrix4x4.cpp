/*
 * Builds, multiplies and inverts 4x4 matrices through operator()(row, col), which hides the
 * column-major storage. A default-constructed matrix is all zeros, so Perspective sets just its
 * non-zero elements and the product can accumulate straight into its result. TRS and KeptTRS::Of
 * both write the translation last, into column 3, which lets the kept basis serve any position.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/math/Mathf.h"

namespace platform {

namespace {

// Row 3 is left alone, so a matrix that began as Identity stays affine.
void SetColumn(Matrix4x4& matrix, int col, Vector3 v) {
    matrix(0, col) = v.x;
    matrix(1, col) = v.y;
    matrix(2, col) = v.z;
}

}  // namespace

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) r(i, i) = 1;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The quaternion-vector product keeps lengths only for a unit quaternion; otherwise the
    // rotation would add its own scale.
    Quaternion q = rotation.Normalized();
    Matrix4x4 r = Identity();
    SetColumn(r, 0, q * Vector3::Right() * scale.x);
    SetColumn(r, 1, q * Vector3::Up() * scale.y);
    SetColumn(r, 2, q * Vector3::Forward() * scale.z);
    SetColumn(r, 3, position);
    return r;
}

Matrix4x4 KeptTRS::Of(Vector3 position, Quaternion rotationNow, Vector3 scaleNow) {
    // Quaternion's == is approximate, so it could keep a stale basis after a tiny turn.
    if (!kept || !Quaternion::Identical(rotationNow, rotation) || !Vector3::Identical(scaleNow, scale)) {
        rotation = rotationNow;
        scale = scaleNow;
        basis = Matrix4x4::TRS(Vector3::Zero(), rotation, scale);
        kept = true;
    }
    Matrix4x4 r = basis;
    SetColumn(r, 3, position);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    float f = 1 / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    // With zNear 1 and zFar 3, row 2 becomes (-2, -3): z = -1 gives -1 / 1 = -1, and z = -3 gives
    // 3 / 3 = 1.
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2 * zFar * zNear / (zNear - zFar);
    r(3, 2) = -1;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 r = Identity();
    // With left 0 and right 10, x maps to 0.2x - 1, so 0 lands on -1 and 10 on 1.
    r(0, 0) = 2 / (right - left);
    r(1, 1) = 2 / (top - bottom);
    r(2, 2) = -2 / (zFar - zNear);
    SetColumn(r, 3,
              {-(right + left) / (right - left), -(top + bottom) / (top - bottom),
               -(zFar + zNear) / (zFar - zNear)});
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Matrix4x4& a = *this;
    float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    Vector3 r = MultiplyPoint3x4(p);
    // A point with w = 0 has no finite projection, so it is returned undivided.
    return w != 0 ? r / w : r;
}

// GLM stores columns contiguously as well, so the arrays map one to one.
Matrix4x4 Matrix4x4::Inverse() const {
    glm::mat4 g = glm::make_mat4(m);
    float det = glm::determinant(g);
    // An overflowed or NaN determinant also gives the zero matrix.
    if (det == 0 || !std::isfinite(det)) return Matrix4x4{};
    glm::mat4 inv = glm::inverse(g);
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = glm::value_ptr(inv)[i];
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            for (int k = 0; k < 4; ++k) r(row, col) += a(row, k) * b(k, col);
    return r;
}

}  // namespace platform
