#include "game/DistanceLine.h"

#include "game/GameController.h"
#include "game/Player.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"

#include <charconv>
#include <cmath>

LIFESPAN_REGISTER_COMPONENT(DistanceLine)

void DistanceLine::Fields(platform::FieldVisitor& f) { f("yearsLabel", yearsLabel); }

std::string DistanceLine::YearsText(float years) {
    // Asked for every HUD frame; to_chars writes the same digits as "%.1f" at a fraction of the cost.
    char text[48];
    const auto written = std::to_chars(text, text + sizeof text, years, std::chars_format::fixed, 1);
    return std::string(text, written.ptr) + " years";
}

void DistanceLine::UpdateTick() {
    Player& player = *GameController::Instance()->player;
    const platform::Vector3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x, p.y, player.GetTransform().LocalPosition().z + 10});
    if (!yearsLabel) return;
    const float years = player.GetYearsTraveled();
    shownYears.Show(*yearsLabel, YearsKey(years), [years] { return YearsText(years); });
}

// The text changes only with the tenth it shows: years × 10 is exact in a double, and rounding
// that to a whole number (ties to even) is what printing with one decimal does. The sign counts
// apart, as a tenth rounded to zero from below prints "-0.0".
double DistanceLine::YearsKey(float years) {
    const double tenths = std::nearbyint(static_cast<double>(years) * 10);
    return 2 * tenths + (std::signbit(tenths) ? 1 : 0);
}
