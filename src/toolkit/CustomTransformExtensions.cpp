/*
 * Measures world-space offsets by subtraction; the transform overload only looks up the target's
 * position, and coinciding points give the zero vector.
 */
#include "toolkit/CustomTransformExtensions.h"

namespace CustomTransformExtensions {

platform::Vector3 DirectionTo(const platform::Transform& transform, const platform::Transform& target) {
    return DirectionTo(transform, target.Position());
}

platform::Vector3 DirectionTo(const platform::Transform& transform, platform::Vector3 position) {
    return position - transform.Position();
}

} // namespace CustomTransformExtensions
