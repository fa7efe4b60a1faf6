#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"
#include "platform/data/Field.h"

#include <cmath>

namespace platform {

LIFESPAN_REGISTER_COMPONENT(BoxCollider)

void BoxCollider::Fields(FieldVisitor& f) {
    BaseFields(f);
    f("size", size);
}

namespace {

// The box's own axis i along an edge that the world squashed to nothing: a unit axis, or none
// for an edge of no length.
Vector3 LocalAxis(int i, float edge) {
    const Vector3 units[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    return (units[i] * edge).Normalized();
}

} // namespace

WorldShape BoxCollider::Shape(bool withAxes) const {
    const Matrix4x4& world = GetTransform().LocalToWorldMatrix();
    WorldShape shape;
    shape.center = world.MultiplyPoint3x4(center);
    const float sizes[3] = {size.x, size.y, size.z};
    Vector3 extent;
    for (int i = 0; i < 3; ++i) {
        // The matrix's column i is where the local axis goes; scaling it is the product with the
        // box's edge, without the zeros.
        const Vector3 axis = Vector3{world.m[4 * i], world.m[4 * i + 1], world.m[4 * i + 2]} * sizes[i];
        if (withAxes) {
            const float length = axis.Magnitude();
            shape.axes[i] = length > 0 ? axis / length : LocalAxis(i, sizes[i]);
            shape.halfExtents[i] = length * 0.5f;
        }
        extent += Vector3{std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z)} * 0.5f;
    }
    shape.boundsMin = shape.center - extent;
    shape.boundsMax = shape.center + extent;
    return shape;
}

} // namespace platform
