#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform::test {

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance &&
        std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Two rotations are the same when they send the three axes to the same places.
inline ::testing::AssertionResult SameRotation(Quaternion a, Quaternion b,
                                               float tolerance = 1e-4f) {
    for (Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        auto result = Near(a * axis, b * axis, tolerance);
        if (!result) return result;
    }
    return ::testing::AssertionSuccess();
}

inline float Length(Quaternion q) { return std::sqrt(Quaternion::Dot(q, q)); }

}  // namespace platform::test

// EXPECT_NEAR3(actual, expected, tolerance): two 3-vectors, component by component. Variadic, so
// that a braced vector such as {1, 0, 0} can be passed as it is.
#define EXPECT_NEAR3(...) EXPECT_TRUE(::platform::test::Near(__VA_ARGS__))
