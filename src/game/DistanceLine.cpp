#include "game/DistanceLine.h"

#include "game/GameController.h"
#include "game/Player.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/math/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

LIFESPAN_REGISTER_COMPONENT(DistanceLine)

void DistanceLine::Fields(platform::FieldVisitor& f) { f("yearsLabel", yearsLabel); }

namespace {

// Whole tenths below this are written as digits; larger ones, infinities and NaN by to_chars.
constexpr double MAX_WRITTEN_TENTHS = 1e9;

} // namespace

std::string DistanceLine::YearsText(float years) {
    // Written twice whenever the shown tenth changes, by this label and the HUD. The tenths that
    // YearsKey rounds to are what printing with one decimal shows, so the text is written from
    // them as an integer; to_chars, which writes the same digits as "%.1f", costs many times more.
    const double tenths = std::nearbyint(static_cast<double>(years) * 10);
    char text[48];
    char* end = text;
    if (std::fabs(tenths) < MAX_WRITTEN_TENTHS) {
        if (std::signbit(tenths)) *end++ = '-';
        const auto magnitude = static_cast<uint32_t>(std::fabs(tenths));
        end = std::to_chars(end, text + sizeof text, magnitude / 10).ptr;
        *end++ = '.';
        *end++ = static_cast<char>('0' + magnitude % 10);
    } else {
        end = platform::FloatText::WriteFixed(text, text + sizeof text, years, 1).ptr;
    }
    return std::string(text, end) + " years";
}

void DistanceLine::UpdateTick() {
    Player* followed = GameController::Instance()->player.Get();
    if (!followed) return;  // data that lost the baby, or tuning that sent it into a destroyer
    Player& player = *followed;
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
