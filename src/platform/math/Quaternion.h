#pragma once

#include "platform/math/Vector3.h"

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
};

// Applies b first, then a.
Quaternion operator*(Quaternion a, Quaternion b);
Vector3 operator*(Quaternion q, Vector3 v);

}  // namespace platform
