#pragma once

#include <limits>
#include <numbers>

// Scalar helpers shared by the maths types. Angles are degrees at every interface.
namespace platform::Mathf {

inline constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float Rad2Deg = 180.0f / std::numbers::pi_v<float>;
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

// Where value sits between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
// Wraps t into [0, length).
float Repeat(float t, float length);
// Shortest signed difference target - current in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
bool Approximately(float a, float b);

// Halves go to the even neighbour, whatever the floating-point rounding mode is.
float Round(float f);
// Integer conversions saturate at the int range; NaN gives 0.
int RoundToInt(float f);
int FloorToInt(float f);
int CeilToInt(float f);
// a + b and a - b, held at the int range instead of wrapping: balances and counters stay
// meaningful.
int SaturatingAdd(int a, int b);
int SaturatingSubtract(int a, int b);

}  // namespace platform::Mathf
