#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

namespace {

Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }

Quaternion Sum(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// Rotation matrix as rows, element [row][col].
struct Basis {
    double m[3][3];
};

Basis ToBasis(Quaternion q) {
    double x = q.x, y = q.y, z = q.z, w = q.w;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
             {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
             {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}}};
}

// Row k of this table is 4 * q[k] * (x, y, z, w); dividing the row with the largest diagonal
// by 4 * q[k] keeps the result accurate for every rotation, 180 degrees included.
Quaternion FromBasis(const Basis& b) {
    const auto& m = b.m;
    double d0 = 1 + m[0][0] - m[1][1] - m[2][2], d1 = 1 - m[0][0] + m[1][1] - m[2][2];
    double d2 = 1 - m[0][0] - m[1][1] + m[2][2], d3 = 1 + m[0][0] + m[1][1] + m[2][2];
    double xy = m[0][1] + m[1][0], xz = m[0][2] + m[2][0], yz = m[1][2] + m[2][1];
    double xw = m[2][1] - m[1][2], yw = m[0][2] - m[2][0], zw = m[1][0] - m[0][1];
    const double rows[4][4] = {
        {d0, xy, xz, xw}, {xy, d1, yz, yw}, {xz, yz, d2, zw}, {xw, yw, zw, d3}};
    int k = 0;
    for (int i = 1; i < 4; ++i) k = rows[i][i] > rows[k][k] ? i : k;
    const double* r = rows[k];
    double s = 2 * std::sqrt(rows[k][k]);
    return Quaternion{float(r[0] / s), float(r[1] / s), float(r[2] / s), float(r[3] / s)}
        .Normalized();
}

Basis FromColumns(Vector3 x, Vector3 y, Vector3 z) {
    return {{{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}};
}

// An up hint that is never parallel to forward, keeping x pointing right where possible.
Vector3 FallbackUp(Vector3 forward) {
    Vector3 hint = Vector3::Cross(forward, Vector3::Right());
    return hint.SqrMagnitude() > 1e-6f ? hint : Vector3::Up();
}

float ToWrappedDegrees(double radians) {
    return Mathf::Repeat(static_cast<float>(radians * Mathf::Rad2Deg), 360.0f);
}

// Sine and cosine of half the angle. Most animated rotations turn about one or two axes, and a
// zero angle needs no trigonometry.
void HalfSinCos(float degrees, float& s, float& c) {
    if (degrees == 0) {
        s = 0;
        c = 1;
        return;
    }
    const float half = degrees * (Mathf::Deg2Rad * 0.5f);
    s = std::sin(half);
    c = std::cos(half);
}

}  // namespace

// Ry * Rx * Rz multiplied out, so animated bones pay for at most three sin/cos pairs.
Quaternion Quaternion::Euler(Vector3 degrees) {
    float sx, cx, sy, cy, sz, cz;
    HalfSinCos(degrees.x, sx, cx);
    HalfSinCos(degrees.y, sy, cy);
    HalfSinCos(degrees.z, sz, cz);
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }

// With R = Ry Rx Rz: R[1][2] = -sin x, R[0][2] / R[2][2] = tan y, R[1][0] / R[1][1] = tan z.
Vector3 Quaternion::EulerAngles() const {
    Basis basis = ToBasis(Normalized());
    const auto& m = basis.m;
    double sinPitch = std::clamp(-m[1][2], -1.0, 1.0);
    double pitch = std::asin(sinPitch);
    if (std::fabs(sinPitch) > 1 - 1e-6) {
        // Gimbal lock: only yaw -/+ roll is defined, so put it all in yaw.
        double yaw = std::atan2(-m[2][0], m[0][0]);
        return {ToWrappedDegrees(pitch), ToWrappedDegrees(yaw), 0.0f};
    }
    double yaw = std::atan2(m[0][2], m[2][2]);
    double roll = std::atan2(m[1][0], m[1][1]);
    return {ToWrappedDegrees(pitch), ToWrappedDegrees(yaw), ToWrappedDegrees(roll)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n == Vector3::Zero()) return Identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 z = forward.Normalized();
    if (z == Vector3::Zero()) return Identity();
    Vector3 x = Vector3::Cross(up.Normalized(), z);
    if (x.SqrMagnitude() < 1e-10f) x = Vector3::Cross(FallbackUp(z).Normalized(), z);
    x = x.Normalized();
    return FromBasis(FromColumns(x, Vector3::Cross(z, x), z));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    float cosTheta = Dot(a, b);
    if (cosTheta < 0) {
        b = Scaled(b, -1);  // q and -q are the same rotation; this takes the shorter way
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) return Sum(Scaled(a, 1 - t), Scaled(b, t)).Normalized();
    float theta = std::acos(cosTheta);
    float sinTheta = std::sin(theta);
    Quaternion q = Sum(Scaled(a, std::sin((1 - t) * theta) / sinTheta),
                       Scaled(b, std::sin(t * theta) / sinTheta));
    return q.Normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float lengthSquared = Dot(q, q);
    if (lengthSquared == 0) return Identity();
    return Scaled({-q.x, -q.y, -q.z, q.w}, 1 / lengthSquared);
}

// atan2 of the relative rotation stays accurate for tiny angles, where acos(dot) does not.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    Quaternion r = Inverse(a.Normalized()) * b.Normalized();
    double sinHalf = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
    return static_cast<float>(2 * std::atan2(sinHalf, std::fabs(double(r.w))) * Mathf::Rad2Deg);
}

Quaternion Quaternion::Normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Scaled(*this, 1 / length) : Identity();
}

bool Quaternion::operator==(const Quaternion& o) const {
    return std::fabs(Dot(*this, o)) > 1 - 1e-6f;
}

}  // namespace platform
