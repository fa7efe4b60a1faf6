/*
 * Copies the templates under the level root and keeps the segment copies in track order, so that a
 * local z can later be turned into a segment index. CreateLevel checks its inputs, then lays the
 * segments before the ground, because the ground's start is read from a segment already placed.
 */
#include "game/LevelBuilder.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/data/Instantiate.h"
#include "platform/render/MeshRenderer.h"

LIFESPAN_REGISTER_COMPONENT(LevelBuilder)

void LevelBuilder::Fields(platform::FieldVisitor& f) {
    f("levelRoot", levelRoot);
    f("groundSegmentTemplate", groundSegmentTemplate);
    f("levelSegmentTemplates", levelSegmentTemplates);
    f("segmentMaterials", segmentMaterials);
}

void LevelBuilder::CreateLevel() {
    if (!levelRoot || levelSegmentTemplates.size() < 5 || segmentMaterials.size() < 2 || !groundSegmentTemplate) {
        platform::Log::Warning("LevelBuilder needs a level root, five segment templates, two materials and a ground template; the track is left out");
        return;
    }
    LaySegments();
    LayGround();
}

void LevelBuilder::LaySegments() {
    float offset = 0;
    for (const platform::Ref<LevelSegment>& segmentTemplate : levelSegmentTemplates) {
        if (!segmentTemplate) continue;
        LevelSegment* segment = platform::Instantiate(*segmentTemplate, &levelRoot->GetTransform());
        segment->GetTransform().SetLocalPosition({0, 0.015f, offset});
        // The running sum is the next segment's start: lengths 100 and 150 put the third segment
        // at 250.
        offset += segment->Length();
        levelSegments.push_back(segment);
    }
}

void LevelBuilder::LayGround() {
    const float start = SegmentStart(4);
    for (int i = 0; i < GROUND_PIECES; ++i) {
        platform::SceneObject& piece = platform::Instantiate(*groundSegmentTemplate, &levelRoot->GetTransform());
        // The piece's own scale is the step between pieces: with a start of 800 and a length of
        // 20, piece 3 lies at 860.
        const float length = piece.GetTransform().LocalScale().z;
        piece.GetTransform().SetLocalPosition({0, -0.5f, start + length * static_cast<float>(i)});
        if (auto* renderer = piece.GetComponent<platform::MeshRenderer>()) renderer->material = segmentMaterials[i % 2];
    }
}

float LevelBuilder::SegmentStart(size_t index) const { return levelSegments[index]->GetTransform().LocalPosition().z; }

int LevelBuilder::GetSegmentIndex(platform::Vector3 localPosition) const {
    if (levelSegments.empty()) return 0;
    const float z = localPosition.z;
    float start = SegmentStart(0);
    if (z < start) return 0;
    // Each start is read once: a flight asks a few times a frame, mostly far down the track.
    for (size_t i = 0; i + 1 < levelSegments.size(); ++i) {
        const float next = SegmentStart(i + 1);
        // The start belongs to the segment and the end does not, so a z exactly on a border counts
        // as the next segment.
        if (start <= z && z < next) return static_cast<int>(i);
        start = next;
    }
    // There is no upper limit: a flight beyond the track stays in the last segment.
    return static_cast<int>(levelSegments.size()) - 1;
}
