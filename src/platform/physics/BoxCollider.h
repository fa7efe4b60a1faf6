#pragma once
// A box collider: `size` along the object's axes around `center`, scaled with the object.
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider final : public Collider {
    LIFESPAN_TYPE(BoxCollider)
public:
    Vector3 size = Vector3::One();
    void Fields(FieldVisitor& f) override;
    WorldShape ComputeWorldShape() const override { return Shape(true); }
    WorldShape ComputeWorldBounds() const override { return Shape(false); }

    // Around the world origin of the object: the box's reach from it times the world matrix's
    // Frobenius norm, which no vector is stretched beyond.
    Ball WorldBall() const override;

private:
    WorldShape Shape(bool withAxes) const;
    // How far the box reaches from its object's origin, in the object's space: worked out again
    // only when `center` or `size` changed a bit, as the crowd asks every frame.
    float LocalReach() const;
    struct ReachKey {
        Vector3 center, size;
    };
    mutable ReachKey reachKey;  // zero: the reach of zero is right for it
    mutable float reach = 0;
};

} // namespace platform
