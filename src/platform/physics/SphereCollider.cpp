/*
 * Turns a sphere in the object's space into a world sphere with its bounds, and offers its radius
 * to field visitors after the base fields.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Transform.h"
#include "platform/data/Field.h"

#include <algorithm>
#include <cmath>

namespace platform {

LIFESPAN_REGISTER_COMPONENT(SphereCollider)

void SphereCollider::Fields(FieldVisitor& f) {
    BaseFields(f);
    f("radius", radius);
}

WorldShape SphereCollider::ComputeWorldShape() const {
    const Transform& t = GetTransform();
    const Vector3 scale = t.LossyScale();
    WorldShape shape;
    shape.isSphere = true;
    shape.center = t.TransformPoint(center);
    // A mirrored axis counts by its size: radius 0.5 under scale (1, -4, 2) gives 0.5 * 4 = 2.
    shape.radius = radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const Vector3 r{shape.radius, shape.radius, shape.radius};
    shape.boundsMin = shape.center - r;
    shape.boundsMax = shape.center + r;
    return shape;
}

Collider::Ball SphereCollider::WorldBall() const {
    const WorldShape shape = ComputeWorldShape();
    return {shape.center, shape.radius};
}

} // namespace platform
