#include "game/Ramp.h"

#include "game/GameController.h"
#include "game/Stretcher.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "progression/UpgradeController.h"

// Before the upgrade model's first announcement, so that the ramp has its height from the first frame.
LIFESPAN_REGISTER_COMPONENT_ORDERED(Ramp, -50)

void Ramp::Fields(platform::FieldVisitor& f) {
    f("spline", spline);
    f("railLeft", railLeft);
    f("railRight", railRight);
    f("backRail", backRail);
}

void Ramp::Awake() {
    if (railLeft) RefreshRail(*railLeft);
    if (railRight) RefreshRail(*railRight);
}

// Rail meshes made earlier are thrown away at once and tiled anew along the spline.
void Ramp::RefreshRail(platform::RailTiler& rail) {
    rail.SetEnabled(false);
    if (platform::SceneObject* holder = rail.Holder()) platform::DestroyImmediate(holder);
    rail.SetEnabled(true);
}

void Ramp::Start() { UpgradeController::Instance()->OnUpdateProperties.Add(*this, [this] { UpdateRampHeight(); }); }

void Ramp::UpdateRampHeight() {
    SetRampHeight();
    GameController::Instance()->stretcher->UpdatePositionOnSpline();
}

void Ramp::SetRampHeight() {
    const float h = UpgradeController::Instance()->GetRampHeight();
    const platform::Vector3 back = backRail->GetTransform().LocalPosition();
    backRail->GetTransform().SetLocalPosition({back.x, h, back.z});
    for (size_t node = 0; node < 2 && node < spline->Nodes().size(); ++node) {
        const platform::Vector3 p = spline->Nodes()[node].position;
        spline->SetNodePosition(node, {p.x, h, p.z});
        spline->SetNodeDirection(node, {p.x, h, p.z + 20});
    }
}
