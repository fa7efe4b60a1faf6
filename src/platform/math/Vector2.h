/*
 * A two-float value type whose operators work on each component and return new values, apart from
 * the compound assignments, which change the vector in place. The constexpr parts are defined
 * here; Magnitude, Normalized, Lerp and Distance are only declared.
 */
#pragma once

namespace platform {

struct Vector2 {
    float x = 0, y = 0;

    float Magnitude() const;
    // Avoids the square root; compare it with a squared limit, as (3, 4) gives 25 for a length of
    // 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Unit length in the same direction; a (near) zero vector stays zero.
    Vector2 Normalized() const;

    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison: 0 equals -0, and a NaN component makes a vector unequal even to itself.
    bool operator==(const Vector2&) const = default;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // A t outside [0, 1] extrapolates: from 2 to 6, t = 1.5 gives 8.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static float Distance(Vector2 a, Vector2 b);
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }

}  // namespace platform
