/*
 * Vector3 operations that need a square root or Mathf's clamp.
 */
#include "platform/math/Vector3.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalized() const {
    float length = Magnitude();
    // Quaternion::AngleAxis and LookRotation compare this exact zero to detect a missing
    // direction.
    return length > 1e-5f ? *this / length : Zero();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

}  // namespace platform
