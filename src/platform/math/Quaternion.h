#pragma once

#include "platform/math/Vector3.h"

#include "platform/math/BitCast.h"
#include <cstdint>

namespace platform {

// A rotation as a unit quaternion (x, y, z) = axis * sin(angle / 2), w = cos(angle / 2).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Rotates about z by z, then about x by x, then about y by y (degrees): q = Qy * Qx * Qz.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z);
    // The angles Euler() takes, each in [0, 360). At pitch +-90 the roll is folded into yaw.
    Vector3 EulerAngles() const;
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Maps +z to forward and +y as near to up as it can. Zero forward gives identity; when
    // forward is parallel to up, +x goes as near to right as it can instead.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

    // Spherical interpolation along the shorter way; Slerp clamps t to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Inverse(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    // Unit length; a zero quaternion gives identity.
    Quaternion Normalized() const;

    // Approximate: true when both describe (almost) the same rotation.
    bool operator==(const Quaternion& o) const;
    // Exact: the same four components bit for bit, for caches keyed on a rotation. A zero's sign
    // counts, as what is worked out from it may differ; a NaN matches only the same NaN.
    static constexpr bool Identical(Quaternion a, Quaternion b) {
        return BitCast<uint32_t>(a.x) == BitCast<uint32_t>(b.x) && BitCast<uint32_t>(a.y) == BitCast<uint32_t>(b.y) &&
               BitCast<uint32_t>(a.z) == BitCast<uint32_t>(b.z) && BitCast<uint32_t>(a.w) == BitCast<uint32_t>(b.w);
    }
};

// Applies b first, then a. Inline, as transforms and animators compose rotations every frame.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// v' = v + 2w (u x v) + 2 u x (u x v), with u the vector part.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

// The forward (rotation * Vector3::Forward()) of the rotation last asked about, worked out again
// only when the rotation changes a bit: for those that ask every frame and seldom turn.
class KeptForward {
public:
    Vector3 Of(Quaternion rotation) {
        if (!kept || !Quaternion::Identical(rotation, of)) {
            of = rotation;
            forward = rotation * Vector3::Forward();
            kept = true;
        }
        return forward;
    }

private:
    Quaternion of;
    Vector3 forward;
    bool kept = false;
};

}  // namespace platform
