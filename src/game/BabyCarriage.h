#pragma once
// The landing carriage: placed at the predicted landing point, it follows the baby sideways and
// wobbles when it catches it.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Curve.h"
#include "platform/physics/Collider.h"

class BabyCarriage final : public platform::Behaviour {
    LIFESPAN_TYPE(BabyCarriage)
public:
    platform::Ref<platform::Transform> babyTransform;
    platform::Curve wobbleCurve;
    platform::Ref<platform::Collider> collider;
    platform::Ref<platform::SceneObject> babyCarriageModel;

    void PlaceInCarriage();
    void Fields(platform::FieldVisitor& f) override;
    void Update() override;

private:
    platform::Routine WobbleCr();
};
