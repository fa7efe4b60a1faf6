/*
 * Measures a segment by its ground object; without one the length is 0, which
 * Player::GetYearsTraveled checks before dividing.
 */
#include "game/LevelSegment.h"

#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"

LIFESPAN_REGISTER_COMPONENT(LevelSegment)

void LevelSegment::Fields(platform::FieldVisitor& f) {
    f("endAge", endAge);
    f("groundPivot", groundPivot);
}

float LevelSegment::Length() const { return groundPivot ? groundPivot->GetTransform().LocalScale().z : 0; }
