#pragma once
// A box collider: `size` along the object's axes around `center`, scaled with the object.
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

#include <cstring>

namespace platform {

class BoxCollider final : public Collider {
    LIFESPAN_TYPE(BoxCollider)
public:
    Vector3 size = Vector3::One();
    void Fields(FieldVisitor& f) override;
    WorldShape ComputeWorldShape() const override { return Shape(true); }
    WorldShape ComputeWorldBounds() const override { return Shape(false); }

    // Around the world origin of the object: the box's reach from it times the world matrix's
    // Frobenius norm, which no vector is stretched beyond. Inline, as the world asks it of every
    // solid mover in every frame.
    Ball WorldBall() const override {
        const Transform& t = GetTransform();
        return {t.Position(), t.WorldBasisNorm() * LocalReach()};
    }

private:
    WorldShape Shape(bool withAxes) const;
    // How far the box reaches from its object's origin, in the object's space: worked out again
    // only when `center` or `size` changed a bit, as the crowd asks every frame.
    float LocalReach() const {
        if (std::memcmp(&center, &reachCenter, sizeof center) != 0 || std::memcmp(&size, &reachSize, sizeof size) != 0) {
            reachCenter = center;
            reachSize = size;
            reach = center.Magnitude() + size.Magnitude() * 0.5f;
        }
        return reach;
    }
    mutable Vector3 reachCenter, reachSize;  // zero: the reach of zero is right for them
    mutable float reach = 0;
};

} // namespace platform
