// The renderers' index as the scene renderer meets it: a long still track costs only the stretch
// in view, and whatever moves, changes its mesh, is long or is destroyed is still drawn right.
#include "platform/render/RendererIndex.h"
#include "platform/render/RenderTestScene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using testing_support::RenderTestScene;

namespace {

class IndexedTrack : public ::testing::Test {
protected:
    // A camera at the start looking along the track, seeing 100 units of it.
    IndexedTrack() {
        Camera& camera = scene.AddCamera({0, 2, -5});
        // Measured from the camera at z = -5, this puts the end of the view at z = 95.
        camera.farClipPlane = 100;
    }

    // Pieces 10 apart along z from 0, like the game's ground.
    void LayTrack(int pieces) {
        for (int i = 0; i < pieces; ++i) {
            // The centre at y = -0.5 puts the top at y = 0, and length 10 at spacing 10 leaves no
            // gaps: piece i runs from z = 10i - 5 to 10i + 5.
            MeshRenderer& piece = scene.AddCube({0, -0.5f, 10.0f * i}, ground);
            piece.GetTransform().SetLocalScale({30, 1, 10});
            track.push_back(&piece);
        }
    }

    size_t Drawn(const Material& material) const { return scene.device.InstancesOf(&material); }

    // Must be declared before the materials, which are initialised from it in declaration order.
    RenderTestScene scene;
    Material& ground = scene.NewMaterial({0.6f, 0.8f, 0.6f, 1});
    Material& prop = scene.NewMaterial({0.9f, 0.5f, 0.4f, 1});
    std::vector<MeshRenderer*> track;
    RendererIndex& index = RendererIndex::Shared();
};

TEST_F(IndexedTrack, OnlyTheStretchInViewIsVisitedAndTheRestCountsAsCulled) {
    LayTrack(2000);
    scene.RenderFrame();
    const SceneRenderer::Stats& stats = scene.renderer.LastFrame();
    // Pieces 0 to 9 fill z from -5 to 95. The bounding spheres of pieces 10 and 11, about 15.8 in
    // radius, also reach back past 95, which makes 12 the upper limit.
    EXPECT_GE(stats.instances, 10u);
    EXPECT_LE(stats.instances, 12u) << "100 units of 10-unit pieces, and the ones the near end touches";
    // Pieces passed over along with their whole bucket must still be counted as culled.
    EXPECT_EQ(stats.instances + stats.culled, 2000u);
    EXPECT_EQ(index.LooseCount(), 0u) << "still pieces sit in buckets";
}

TEST_F(IndexedTrack, APieceMovedFromFarAlongTheTrackIntoViewIsDrawnWhereItNowIs) {
    LayTrack(100);
    // A material of its own lets Drawn follow this cube apart from the track.
    MeshRenderer& far = scene.AddCube({0, 1, 5000}, prop);
    scene.RenderFrame();
    ASSERT_EQ(Drawn(prop), 0u);
    far.GetTransform().SetPosition({0, 1, 20});
    scene.RenderFrame();
    EXPECT_EQ(Drawn(prop), 1u);
    far.GetTransform().SetPosition({0, 1, 9000});
    scene.RenderFrame();
    EXPECT_EQ(Drawn(prop), 0u) << "and gone once moved away again";
}

TEST_F(IndexedTrack, AMoverIsLooseWhileItMovesAndBackInItsBucketAfterASecondStill) {
    MeshRenderer& walker = scene.AddCube({0, 1, 10}, prop);
    scene.RenderFrame();
    for (int frame = 0; frame < 5; ++frame) {
        // The first pass writes the position the cube already has; the other four move it, ending
        // at z = 14.
        walker.GetTransform().SetPosition({0, 1, 10.0f + frame});
        scene.RenderFrame();
    }
    EXPECT_EQ(index.LooseCount(), 1u);
    for (int frame = 0; frame < 60; ++frame) scene.RenderFrame();
    EXPECT_EQ(index.LooseCount(), 0u);
    EXPECT_EQ(Drawn(prop), 1u) << "drawn from its bucket";
}

TEST_F(IndexedTrack, ChildrenOfAMovedParentAreDrawnWhereTheParentTookThem) {
    SceneObject& cart = SceneObject::Create("Cart");
    cart.GetTransform().SetPosition({0, 0, 5000});
    // Parenting keeps each cube's world position, so the cubes stay level with the cart in z and
    // its move to 30 takes them along without a write to their own transforms.
    for (float x : {-1.0f, 1.0f}) scene.AddCube({x, 1, 5000}, prop).GetTransform().SetParent(&cart.GetTransform());
    scene.RenderFrame();
    ASSERT_EQ(Drawn(prop), 0u);
    cart.GetTransform().SetPosition({0, 0, 30});
    scene.RenderFrame();
    EXPECT_EQ(Drawn(prop), 2u);
}

TEST_F(IndexedTrack, AHiddenChildCarriedIntoViewIsDrawnWhereItIsOnceShown) {
    SceneObject& cart = SceneObject::Create("Cart");
    cart.GetTransform().SetPosition({0, 0, 5000});
    MeshRenderer& load = scene.AddCube({0, 1, 5000}, prop);
    load.GetTransform().SetParent(&cart.GetTransform());
    load.GetSceneObject().SetActive(false);
    scene.RenderFrame();
    // Frames are rendered between these moves while the child is hidden, so none of the moves may
    // be lost by the time it is shown at z = 30.
    for (float z : {3000.0f, 1000.0f, 30.0f}) {
        cart.GetTransform().SetPosition({0, 0, z});
        scene.RenderFrame();
    }
    ASSERT_EQ(Drawn(prop), 0u);
    load.GetSceneObject().SetActive(true);
    scene.RenderFrame();
    EXPECT_EQ(Drawn(prop), 1u);
    cart.GetTransform().SetPosition({0, 0, 9000});
    scene.RenderFrame();
    EXPECT_EQ(Drawn(prop), 0u) << "and gone once carried away again";
}

TEST_F(IndexedTrack, ARendererLongerThanABucketIsSeenFromItsFarEnd) {
    MeshRenderer& segment = scene.AddCube({0, -0.5f, 500}, ground);
    segment.GetTransform().SetLocalScale({30, 1, 1000});
    scene.RenderFrame();
    EXPECT_EQ(index.LooseCount(), 1u);
    // The segment's centre at z = 500 is behind this camera, but it runs from 0 to 1000, so its
    // last 50 units are still ahead.
    scene.AddCamera({0, 2, 950}).depth = 1;  // near the far end, looking on along +z
    scene.RenderFrame();
    EXPECT_EQ(Drawn(ground), 2u) << "seen by both cameras";
}

TEST_F(IndexedTrack, AStillRendererWhoseMeshGrowsIsMeasuredAgain) {
    MeshRenderer& sign = scene.AddCube({9, 1, 10}, prop);  // a unit cube off to the side, out of view
    scene.RenderFrame();
    ASSERT_EQ(Drawn(prop), 0u);
    // The transform stays untouched, so only the change of mesh can prompt new bounds; the plane
    // spans x from 4 to 14.
    sign.mesh = scene.plane.get();  // ten units across: it now reaches into view
    scene.RenderFrame();
    EXPECT_EQ(Drawn(prop), 1u);
    EXPECT_EQ(sign.Placement().mesh.Get(), scene.plane.get());
}

TEST_F(IndexedTrack, DestroyedRenderersLeaveTheIndexWhereverTheyWere) {
    LayTrack(50);
    MeshRenderer& mover = scene.AddCube({0, 1, 10}, prop);
    scene.RenderFrame();
    mover.GetTransform().SetPosition({0, 1, 11});  // queued to be placed again
    const size_t before = index.Count();
    // The three destroyed objects differ in state: one has a move pending, one is in view at z =
    // 30 and one is past the far plane at z = 400.
    DestroyImmediate(&mover.GetSceneObject());
    DestroyImmediate(&track[3]->GetSceneObject());
    DestroyImmediate(&track[40]->GetSceneObject());
    // Checked before another frame is rendered, so the entries must go at destruction and not at
    // the next update.
    EXPECT_EQ(index.Count(), before - 3);
    scene.RenderFrame();
    EXPECT_EQ(Drawn(prop), 0u);
    // 50 pieces and the mover, less the three destroyed, leave 48.
    EXPECT_EQ(scene.renderer.LastFrame().instances + scene.renderer.LastFrame().culled, 48u);
}

} // namespace
