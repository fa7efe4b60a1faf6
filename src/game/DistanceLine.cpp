#include "game/DistanceLine.h"

#include "game/GameController.h"
#include "game/Player.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"

#include <cmath>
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
    if (yearsLabel) ShowYears(*yearsLabel, player.GetYearsTraveled());
}

// The text changes only with the tenth it shows: years × 10 is exact in a double, and rounding
// that to a whole number (ties to even) is what printing with one decimal does.
void DistanceLine::ShowYears(platform::TextLabel& label, float years) {
    const double tenths = std::nearbyint(static_cast<double>(years) * 10);
    const bool negative = std::signbit(tenths);
    if (tenths == shownTenths && negative == shownNegative && label.Text() == shownText) return;
    shownText = YearsText(years);
    shownTenths = tenths;
    shownNegative = negative;
    label.SetText(shownText);
}
