#pragma once
// Lays out the track once per round: the age segments end to end along local z, then 2000
// ground pieces in two alternating materials from the start of the fifth segment on. Answers
// which segment a position lies in.
#include "game/LevelSegment.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

#include <vector>

class LevelBuilder final : public platform::Behaviour {
    LIFESPAN_TYPE(LevelBuilder)
public:
    static constexpr int GROUND_PIECES = 2000;

    platform::Ref<platform::SceneObject> levelRoot;
    platform::Ref<platform::SceneObject> groundSegmentTemplate;
    std::vector<platform::Ref<LevelSegment>> levelSegmentTemplates;
    std::vector<platform::Ref<platform::Material>> segmentMaterials;

    const std::vector<platform::Ref<LevelSegment>>& LevelSegments() const { return levelSegments; }

    void CreateLevel();
    int GetSegmentIndex(platform::Vector3 localPosition) const;

    void Fields(platform::FieldVisitor& f) override;

private:
    void LaySegments();
    void LayGround();
    float SegmentStart(size_t index) const;

    std::vector<platform::Ref<LevelSegment>> levelSegments;  // the copies under levelRoot, in track order
};
