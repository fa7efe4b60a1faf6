#pragma once
// A sphere collider of `radius` around `center`; the radius scales with the object's largest scale.
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider final : public Collider {
    LIFESPAN_TYPE(SphereCollider)
public:
    float radius = 0.5f;
    void Fields(FieldVisitor& f) override;
    WorldShape ComputeWorldShape() const override;
    Ball WorldBall() const override;  // the sphere itself
};

} // namespace platform
