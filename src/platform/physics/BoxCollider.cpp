#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"
#include "platform/data/Field.h"

#include <cmath>
#include <cstring>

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

// What the rotation and scale columns of a world matrix make of a box: all of its shape but the
// translation.
struct TurnedBox {
    Vector3 center;  // the box's center, turned and scaled
    Vector3 axes[3];
    Vector3 halfExtents;
    Vector3 extent;  // half the size of the bounds
};

TurnedBox Turn(const Matrix4x4& world, Vector3 center, Vector3 size, bool withAxes) {
    TurnedBox box;
    box.center = world.MultiplyVector(center);
    const float sizes[3] = {size.x, size.y, size.z};
    for (int i = 0; i < 3; ++i) {
        // The matrix's column i is where the local axis goes; scaling it is the product with the
        // box's edge, without the zeros.
        const Vector3 axis = Vector3{world.m[4 * i], world.m[4 * i + 1], world.m[4 * i + 2]} * sizes[i];
        if (withAxes) {
            const float length = axis.Magnitude();
            box.axes[i] = length > 0 ? axis / length : LocalAxis(i, sizes[i]);
            box.halfExtents[i] = length * 0.5f;
        }
        box.extent += Vector3{std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z)} * 0.5f;
    }
    return box;
}

// The turned box of the last shape asked for, worked out again only when the matrix's rotation
// and scale columns, the center or the size differ in a bit: the still pieces of a track share
// them, and each then costs only its translation.
class KeptTurnedBox {
public:
    const TurnedBox& Of(const Matrix4x4& world, Vector3 center, Vector3 size) {
        const bool sameBasis = std::memcmp(world.m, basis, sizeof basis) == 0;
        if (!kept || !sameBasis || !Vector3::Identical(center, keptCenter) || !Vector3::Identical(size, keptSize)) {
            std::memcpy(basis, world.m, sizeof basis);
            keptCenter = center;
            keptSize = size;
            box = Turn(world, center, size, true);
            kept = true;
        }
        return box;
    }

private:
    float basis[12] = {};  // the matrix's first three columns
    Vector3 keptCenter, keptSize;
    TurnedBox box;
    bool kept = false;
};

KeptTurnedBox keptTurnedBox;  // one for all boxes: the frame loop has one thread

} // namespace

WorldShape BoxCollider::Shape(bool withAxes) const {
    const Matrix4x4& world = GetTransform().LocalToWorldMatrix();
    const TurnedBox turned = withAxes ? keptTurnedBox.Of(world, center, size) : Turn(world, center, size, false);
    WorldShape shape;
    // What MultiplyPoint3x4 adds to the turned center, in the same order.
    shape.center = turned.center + Vector3{world.m[12], world.m[13], world.m[14]};
    for (int i = 0; i < 3; ++i) shape.axes[i] = turned.axes[i];
    shape.halfExtents = turned.halfExtents;
    shape.boundsMin = shape.center - turned.extent;
    shape.boundsMax = shape.center + turned.extent;
    return shape;
}

} // namespace platform
