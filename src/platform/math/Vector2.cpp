/*
 * Vector2 operations that need a square root or Mathf's clamp.
 */
#include "platform/math/Vector2.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const {
    float length = Magnitude();
    // A NaN length fails this comparison too, so it gives zero.
    return length > 1e-5f ? *this / length : Zero();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

}  // namespace platform
