#pragma once
// The world-space step from a transform to another transform or to a point:
//
//   Vector3 toBaby = CustomTransformExtensions::DirectionTo(camera, baby);  // not normalised
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace CustomTransformExtensions {

// World units; the target's world position minus the transform's.
platform::Vector3 DirectionTo(const platform::Transform& transform, const platform::Transform& target);
// World units; `position` (world) minus the transform's world position.
platform::Vector3 DirectionTo(const platform::Transform& transform, platform::Vector3 position);

} // namespace CustomTransformExtensions
