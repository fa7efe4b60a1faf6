#pragma once
// The ramp: its centre line is a spline with two rails tiled along it and a back rail at its
// top. It follows the upgrade model: on every announcement it lifts its two top nodes and the
// back rail to the current ramp height and puts the stretcher back onto the changed spline.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/spline/RailTiler.h"
#include "platform/spline/Spline.h"

class Ramp final : public platform::Behaviour {
    LIFESPAN_TYPE(Ramp)
public:
    platform::Ref<platform::Spline> spline;
    platform::Ref<platform::RailTiler> railLeft;
    platform::Ref<platform::RailTiler> railRight;
    platform::Ref<platform::SceneObject> backRail;

    void UpdateRampHeight();
    void SetRampHeight();

    void Fields(platform::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;

private:
    static void RefreshRail(platform::RailTiler& rail);
};
