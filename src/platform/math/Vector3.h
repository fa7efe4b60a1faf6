#pragma once

#include "platform/math/Vector2.h"

#include "platform/math/BitCast.h"
#include <cassert>
#include <cstdint>

namespace platform {

// Left-handed: x right, y up, z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit length in the same direction; a (near) zero vector stays zero.
    Vector3 Normalized() const;

    // 0 is x, 1 is y, 2 is z.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }

    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    bool operator==(const Vector3&) const = default;
    // The same three components bit for bit, for caches keyed on a vector: unlike ==, a zero's
    // sign counts, as what is worked out from it may differ, and a NaN matches the same NaN.
    static constexpr bool Identical(Vector3 a, Vector3 b) {
        return BitCast<uint32_t>(a.x) == BitCast<uint32_t>(b.x) && BitCast<uint32_t>(a.y) == BitCast<uint32_t>(b.y) &&
               BitCast<uint32_t>(a.z) == BitCast<uint32_t>(b.z);
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static float Distance(Vector3 a, Vector3 b);

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }

constexpr Vector3 ToVector3(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
constexpr Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }

}  // namespace platform
