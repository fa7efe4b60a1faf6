#pragma once
// A half-line from an origin along a unit direction, as Camera::ScreenPointToRay returns it.
#include "platform/math/Vector3.h"

namespace platform {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();  // unit length

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }  // world units
};

} // namespace platform
