#include "game/DistanceLine.h"

#include "game/GameController.h"
#include "game/Player.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"

#include <cstdio>

LIFESPAN_REGISTER_COMPONENT(DistanceLine)

void DistanceLine::Fields(platform::FieldVisitor& f) { f("yearsLabel", yearsLabel); }

std::string DistanceLine::YearsText(float years) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f years", static_cast<double>(years));
    return text;
}

void DistanceLine::UpdateTick() {
    Player& player = *GameController::Instance()->player;
    const platform::Vector3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x, p.y, player.GetTransform().LocalPosition().z + 10});
    if (yearsLabel) yearsLabel->SetText(YearsText(player.GetYearsTraveled()));
}
