/*
 * Turns the distance from a position to this object into a grade, with the first matching radius
 * deciding.
 */
#include "game/LaunchLine.h"

#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"

LIFESPAN_REGISTER_COMPONENT(LaunchLine)

namespace {

// A missing marker yields radius 0, which no distance is below, so its zone never matches; a scale
// y of 4 yields 2.
float Radius(const platform::Ref<platform::SceneObject>& marker) { return marker ? marker->GetTransform().LocalScale().y * 0.5f : 0; }

} // namespace

void LaunchLine::Fields(platform::FieldVisitor& f) {
    f("innerBorder", innerBorder);
    f("outerBorder", outerBorder);
    f("outerBorder2", outerBorder2);
}

int LaunchLine::GetCloseFactor(platform::Vector3 inputPos) const {
    const float d = platform::Vector3::Distance(inputPos, GetTransform().Position());
    if (d < Radius(innerBorder)) return 1;
    if (d < Radius(outerBorder)) return 2;
    if (d < Radius(outerBorder2)) return 3;
    return 0;
}
