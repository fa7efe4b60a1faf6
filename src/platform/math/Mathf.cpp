/*
 * Scalar helpers that settle rounding, wrapping and overflow cases explicitly. The float-to-int
 * conversions round first, then narrow through SaturateToInt, while DeltaAngle builds on Repeat.
 * No state is kept between calls.
 */
#include "platform/math/Mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform::Mathf {

namespace {

int SaturateToInt(float f) {
    if (std::isnan(f)) return 0;
    // INT_MAX has no exact float, so the test uses 2^31; casting that or more would be undefined.
    if (f >= 2147483648.0f) return INT_MAX;
    if (f <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}

}  // namespace

float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    // Negated so that a NaN length also returns 0.
    if (!(length > 0.0f)) return 0.0f;
    // Floor wraps negatives upwards: t = -90, length = 360 gives -90 + 360 = 270.
    float r = t - std::floor(t / length) * length;
    // Rounding can land a hair below zero or exactly on length; both mean the start.
    return (r < 0.0f || r >= length) ? 0.0f : r;
}

float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // From 10 to 350, 340 becomes -20.
    return d > 180.0f ? d - 360.0f : d;
}

bool Approximately(float a, float b) {
    // The Epsilon term keeps the tolerance above zero, so 0 matches 0 under the strict compare.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float Round(float f) {
    if (!std::isfinite(f)) return f;
    float lower = std::floor(f);
    float fraction = f - lower;  // exact for floats
    if (fraction != 0.5f) return fraction < 0.5f ? lower : lower + 1.0f;
    // 2.5 gives 2, 3.5 gives 4.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int RoundToInt(float f) { return SaturateToInt(Round(f)); }
int FloorToInt(float f) { return SaturateToInt(std::floor(f)); }
int CeilToInt(float f) { return SaturateToInt(std::ceil(f)); }

int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Overflow needs operands of equal sign, so b's sign tells the direction.
    return b > 0 ? INT_MAX : INT_MIN;
}

int SaturatingSubtract(int a, int b) {
    int difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? INT_MAX : INT_MIN;
}

}  // namespace platform::Mathf
