/*
 * Builds a small track of five segments with known lengths and checks where LevelBuilder puts the
 * segments and the ground pieces, and which segment a position falls in. The Track fixture makes
 * the templates, hands them to the builder and calls CreateLevel last, so its tests start from a
 * finished level. A separate test calls CreateLevel on a builder that was given nothing.
 */
#include "game/LevelBuilder.h"
#include "platform/core/Runtime.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class Track : public ::testing::Test {
protected:
    Track() {
        const float lengths[] = {100, 150, 200, 250, 300};
        const float ages[] = {1, 3, 12, 18, 40};
        for (int i = 0; i < 5; ++i) {
            auto segment = std::make_unique<SceneObject>("Segment" + std::to_string(i));
            SceneObject& ground = segment->AdoptChild(std::make_unique<SceneObject>("Ground"));
            // The z scale of the ground is what gives a segment its length.
            ground.GetTransform().SetLocalScale({10, 1, lengths[i]});
            auto* level = segment->AddComponent<LevelSegment>();
            level->endAge = ages[i];
            level->groundPivot = &ground;
            // Moving the pointer leaves the object in place, so groundPivot stays valid. The
            // templates vector keeps owning the objects; the builder is given pointers to their
            // segments.
            templates.push_back(std::move(segment));
        }
        groundPiece->GetTransform().SetLocalScale({10, 1, 4});
        groundPiece->AddComponent<MeshRenderer>();
        builder = SceneObject::Create("Builder").AddComponent<LevelBuilder>();
        builder->levelRoot = &SceneObject::Create("Level");
        builder->groundSegmentTemplate = groundPiece.get();
        for (auto& t : templates) builder->levelSegmentTemplates.emplace_back(t->GetComponent<LevelSegment>());
        // Ground pieces take these in turn: even indices the first, odd ones the second.
        builder->segmentMaterials = {&first, &second};
        builder->CreateLevel();
    }
    // Declared first, so it exists before any scene object is made and outlives the templates.
    Runtime runtime;
    std::vector<std::unique_ptr<SceneObject>> templates;
    std::unique_ptr<SceneObject> groundPiece = std::make_unique<SceneObject>("GroundPiece");
    Material first, second;
    LevelBuilder* builder = nullptr;
};

TEST_F(Track, SegmentsLieEndToEndAndTheGroundStartsAtTheFifth) {
    // Each start is the sum of the lengths before it: 100 + 150 + 200 + 250 = 700 for the fifth.
    // The fifth's own 300 plays no part, as the ground pieces begin at its start.
    const float starts[] = {0, 100, 250, 450, 700};
    ASSERT_EQ(builder->LevelSegments().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Vector3 p = builder->LevelSegments()[i]->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(p.z, starts[i]);
        EXPECT_FLOAT_EQ(p.y, 0.015f);
    }
    const auto& pieces = builder->levelRoot->Children();
    ASSERT_EQ(pieces.size(), 5u + LevelBuilder::GROUND_PIECES);
    const struct { int index; float z; const Material* material; } cases[] = {{0, 700, &first}, {1, 704, &second}, {1999, 700 + 4 * 1999, &second}};
    for (const auto& c : cases) {
        // The segments are the first five children of the level root and the ground pieces follow.
        // Piece 1999 lies at 700 + 4 * 1999 = 8696.
        const SceneObject& piece = *pieces[5 + c.index];
        EXPECT_FLOAT_EQ(piece.GetTransform().LocalPosition().z, c.z) << c.index;
        EXPECT_FLOAT_EQ(piece.GetTransform().LocalPosition().y, -0.5f);
        EXPECT_EQ(piece.GetComponent<MeshRenderer>()->material.Get(), c.material) << c.index;
    }
}

TEST_F(Track, APositionBelongsToTheSegmentWhoseStartItHasPassed) {
    // Each segment from its start to just before the next one's, the first and last past the track too.
    const std::pair<float, int> cases[] = {{-5, 0},  {0, 0},      {99.9f, 0}, {100, 1},  {249.9f, 1}, {250, 2},
                                           {449, 2}, {450, 3},    {699.9f, 3}, {700, 4}, {5000, 4}};
    // The x of 3 and y of 7 are there to show that z alone decides.
    for (auto [z, index] : cases) EXPECT_EQ(builder->GetSegmentIndex({3, 7, z}), index) << z;
}

TEST(TrackData, MissingPartsLeaveTheTrackOutWithAMessage) {
    testing_support::LogCapture log;
    Runtime runtime;
    auto* builder = SceneObject::Create("Builder").AddComponent<LevelBuilder>();
    builder->CreateLevel();
    EXPECT_TRUE(builder->LevelSegments().empty());
    // The index is 0 even though the list is empty, so a caller has to check the list before using
    // it.
    EXPECT_EQ(builder->GetSegmentIndex({0, 0, 50}), 0);
    EXPECT_TRUE(log.Contains("the track is left out"));
}

} // namespace
