#pragma once
// One age segment of the track: the age reached at its far end, and its ground, whose local
// scale z is the segment's length.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class LevelSegment final : public platform::Behaviour {
    LIFESPAN_TYPE(LevelSegment)
public:
    float endAge = 0;
    platform::Ref<platform::SceneObject> groundPivot;

    float Length() const;  // the ground's local scale z
    void Fields(platform::FieldVisitor& f) override;
};
