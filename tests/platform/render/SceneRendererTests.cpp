// What the scene renderer submits, seen through the null device: batching by mesh (and by
// material for textured ones),
// culling by view volume, layer, activity and enabled flags, several cameras in depth order, and
// the light of the frame.
#include "platform/core/Layers.h"
#include "platform/data/Instantiate.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTestScene.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

using namespace platform;
using testing_support::RenderTestScene;

namespace {

class SceneRendering : public ::testing::Test {
protected:
    // Declared first because the materials below are created by it and are owned by it; the
    // references last as long as the fixture.
    RenderTestScene scene;
    Material& light = scene.NewMaterial({0.9f, 0.9f, 0.8f, 1});
    Material& dark = scene.NewMaterial({0.5f, 0.6f, 0.4f, 1});
};

// A 40 x 50 grid of ground pieces, 0.8 apart, alternating two materials, centred on the origin.
void AddGround(RenderTestScene& scene, Material& a, Material& b) {
    // Centres run from -16 to 15.2 in x and from -20 to 19.2 in z. The parity of x + z makes a
    // chequerboard, so each column of 50 splits evenly and each material gets 1000 cubes.
    for (int x = 0; x < 40; ++x) {
        for (int z = 0; z < 50; ++z) scene.AddCube({(x - 20) * 0.8f, 0, (z - 25) * 0.8f}, (x + z) % 2 ? a : b);
    }
}

TEST_F(SceneRendering, TwoThousandPiecesInTwoPlainMaterialsAreOneDrawEachInItsColour) {
    AddGround(scene, light, dark);
    Camera& camera = scene.AddCamera({0, 50, 0}, {90, 0, 0});  // straight down, seeing the whole grid
    camera.orthographic = true;
    // Half the height is 30, so half the width is 30 * 540 / 960 = 16.875, just enough for the
    // grid's edge at x = -16.5. A smaller size would cull the outer columns and break the counts
    // below.
    camera.orthographicSize = 30;
    scene.RenderFrame();
    // Both materials use the cube mesh and have no texture, so they share a batch and the colour
    // goes with each instance; InstancesOf can still tell them apart.
    ASSERT_EQ(scene.device.batches.size(), 1u);
    EXPECT_EQ(scene.device.drawCalls, 1);
    EXPECT_EQ(scene.device.InstancesOf(&light), 1000u);
    EXPECT_EQ(scene.device.InstancesOf(&dark), 1000u);
    EXPECT_EQ(scene.renderer.LastFrame().instances, 2000u);
    EXPECT_EQ(scene.renderer.LastFrame().culled, 0u);
}

TEST_F(SceneRendering, PiecesOutsideTheViewAreCulledAndTheRestStayBatched) {
    AddGround(scene, light, dark);
    scene.AddCamera({0, 1, 0});  // at the grid's centre, looking along +z: the half behind is out
    scene.RenderFrame();
    const SceneRenderer::Stats& stats = scene.renderer.LastFrame();
    EXPECT_EQ(scene.device.batches.size(), 1u);
    EXPECT_EQ(stats.instances + stats.culled, 2000u);
    // The 25 rows with negative z hold 25 * 40 = 1000 centres behind the camera; the sides cut off
    // by the narrow view take the count above that.
    EXPECT_GT(stats.culled, 1000u) << "everything behind the camera and much to the sides";
    EXPECT_GT(stats.instances, 100u);
}

// One reason for a cube not to be drawn. The change receives both the renderer and the camera
// because the reason may lie with either.
struct HiddenCase {
    // Also used as the test's name suffix, so it must be unique and made of letters and digits
    // only, as GoogleTest requires.
    const char* name;
    std::function<void(MeshRenderer&, Camera&)> change;
};

// Shown by its name where GoogleTest lists the cases.
void PrintTo(const HiddenCase& c, std::ostream* out) { *out << c.name; }

class HiddenRenderer : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenRenderer, IsNotSubmitted) {
    RenderTestScene scene;
    Material& material = scene.NewMaterial(Color::White());
    Camera& camera = scene.AddCamera({0, 0, -5});
    // Layer 3 is the one that the masked-layer case removes from the camera's mask; the other
    // cases leave the mask alone.
    MeshRenderer& cube = scene.AddCube({0, 0, 0}, material, 3);
    // Drawing the cube once first proves that the change itself hides it, and that a renderer
    // already known to the scene renderer reacts in the next frame.
    scene.RenderFrame();
    ASSERT_EQ(scene.device.InstancesOf(&material), 1u) << "visible before the change";
    GetParam().change(cube, camera);
    scene.RenderFrame();
    EXPECT_EQ(scene.device.InstancesOf(&material), 0u);
    // The group must vanish altogether, not be submitted with zero instances.
    EXPECT_TRUE(scene.device.batches.empty());
}

// Distances are from the camera at z = -5 looking along +z: z = -10 is 5 units behind it, and a
// far plane of 3 ends the view at z = -2, short of the cube's front face at -0.5.
INSTANTIATE_TEST_SUITE_P(
    Reasons, HiddenRenderer,
    ::testing::Values(
        HiddenCase{"BehindTheCamera", [](MeshRenderer& r, Camera&) { r.GetTransform().SetPosition({0, 0, -10}); }},
        HiddenCase{"BeyondTheFarPlane", [](MeshRenderer&, Camera& c) { c.farClipPlane = 3; }},
        HiddenCase{"FarOffToTheSide", [](MeshRenderer& r, Camera&) { r.GetTransform().SetPosition({40, 0, 0}); }},
        HiddenCase{"OnALayerTheCameraMasksOut", [](MeshRenderer&, Camera& c) { c.cullingMask = ~Layers::Mask(3); }},
        HiddenCase{"ObjectInactive", [](MeshRenderer& r, Camera&) { r.GetSceneObject().SetActive(false); }},
        HiddenCase{"ParentInactive",
                   [](MeshRenderer& r, Camera&) {
                       // The cube's own active flag stays set; it is hidden only through its
                       // parent, which is switched off after the cube has been attached.
                       SceneObject& parent = SceneObject::Create("Parent");
                       r.GetTransform().SetParent(&parent.GetTransform());
                       parent.SetActive(false);
                   }},
        HiddenCase{"RendererDisabled", [](MeshRenderer& r, Camera&) { r.enabled = false; }},
        HiddenCase{"NoMesh", [](MeshRenderer& r, Camera&) { r.mesh.Reset(); }},
        HiddenCase{"CameraDisabled", [](MeshRenderer&, Camera& c) { c.SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneRendering, AnObjectWhoseCentreIsBehindButWhichReachesIntoViewIsDrawn) {
    scene.AddCamera({0, 1, 0});
    MeshRenderer& floor = scene.AddCube({0, 0, -3}, light);
    // Scaled to 20 units long, the floor spans z from -13 to 7, so it passes under the camera at z
    // = 0 although its centre is 3 units behind.
    floor.GetTransform().SetLocalScale({20, 0.1f, 20});
    scene.RenderFrame();
    EXPECT_EQ(scene.device.InstancesOf(&light), 1u);
}

TEST_F(SceneRendering, ChildrenAreDrawnWhereTheirOwnParentIsEachFrame) {
    scene.AddCamera({0, 0, -5});
    SceneObject& near = SceneObject::Create("Near");
    SceneObject& far = SceneObject::Create("Far");
    far.GetTransform().SetPosition({0, 0, -100});  // behind the camera
    for (int i = 0; i < 4; ++i) {
        MeshRenderer& piece = scene.AddCube({0, 0, 0}, light);
        // Passing false keeps the local position of zero, so each cube sits exactly at its parent.
        // Even ones go to the near parent and odd ones to the far one, two each.
        piece.GetTransform().SetParent(&(i % 2 ? far : near).GetTransform(), false);
    }
    scene.RenderFrame();
    EXPECT_EQ(scene.device.InstancesOf(&light), 2u) << "only the children of the parent in view";
    // Only the parent is written to, so its children's world positions must be worked out again
    // from it.
    far.GetTransform().SetPosition({1, 0, 0});
    scene.RenderFrame();
    EXPECT_EQ(scene.device.InstancesOf(&light), 4u) << "the moved parent is seen in the next frame";
}

TEST_F(SceneRendering, ObjectsKeptAcrossSceneLoadsAreDrawnAndCopiesOfTemplatesAreNot) {
    scene.AddCamera({0, 0, -5});
    MeshRenderer& kept = scene.AddCube({0, 0, 0}, light);
    DontDestroyOnLoad(kept.GetSceneObject());
    // The copy shares the dark material, so drawing it would raise that count to 2. It must be
    // held until after the frame, or there would be no copy left to be wrongly drawn.
    std::unique_ptr<SceneObject> notLive = CopyTree(scene.AddCube({1, 0, 0}, dark).GetSceneObject());
    scene.RenderFrame();
    EXPECT_EQ(scene.device.InstancesOf(&light), 1u) << "the persistent scene is drawn";
    EXPECT_EQ(scene.device.InstancesOf(&dark), 1u) << "only the live original, not its copy outside any scene";
}

TEST_F(SceneRendering, TheGroupNearestTheCameraIsDrawnFirst) {
    scene.AddCamera({0, 0, -5});
    MeshRenderer& backdrop = scene.AddCube({0, 0, 200}, dark);  // made first, like the sky
    // A different mesh gives the backdrop its own group; with the cube's mesh both would fall into
    // one batch and there would be no order to check.
    backdrop.mesh = scene.plane.get();
    scene.AddCube({0, 0, 2}, light);
    scene.RenderFrame();
    ASSERT_EQ(scene.device.batches.size(), 2u);
    EXPECT_EQ(scene.device.batches[0].mesh, scene.cube.get());
    EXPECT_EQ(scene.device.batches[1].mesh, scene.plane.get());
}

// Like the game's field: its origin lies beyond the sky, but it reaches under the camera and
// hides the sky's lower part, so it must be drawn before the sky for the depth test to spare it.
TEST_F(SceneRendering, AGroupCountsFromTheNearestPointOfItsInstancesNotTheirOrigins) {
    scene.AddCamera({0, 2, -5});
    // The sky needs a third mesh, since sharing one with the field or the cube would merge their
    // groups.
    const std::unique_ptr<Mesh> quad = PrimitiveMeshes::Quad();
    MeshRenderer& sky = scene.AddCube({0, 0, 200}, dark);
    sky.mesh = quad.get();
    sky.GetTransform().SetLocalScale({400, 300, 1});
    MeshRenderer& field = scene.AddCube({0, -1, 4000}, light);
    field.mesh = scene.plane.get();
    // The ten-unit plane becomes 10000 units long and spans z from -1000 to 9000. Its nearest
    // point is 3 units below the camera, against about 6.7 for the cube and 205 for the sky.
    // Sorted by origins, the field would come last at about 4000.
    field.GetTransform().SetLocalScale({100, 1, 1000});
    scene.AddCube({0, 0, 2}, light);
    scene.RenderFrame();
    ASSERT_EQ(scene.device.batches.size(), 3u);
    EXPECT_EQ(scene.device.batches[0].mesh, scene.plane.get()) << "the field, from the point under the camera";
    EXPECT_EQ(scene.device.batches[1].mesh, scene.cube.get());
    EXPECT_EQ(scene.device.batches[2].mesh, quad.get());
}

TEST_F(SceneRendering, RenderersWithoutAMaterialShareTheFallbackBatch) {
    scene.AddCamera({0, 0, -5});
    // The cubes start with different materials, so sharing a batch afterwards cannot come from a
    // material they have in common.
    scene.AddCube({0, 0, 0}, light).material.Reset();
    scene.AddCube({1, 0, 0}, dark).material.Reset();
    scene.RenderFrame();
    ASSERT_EQ(scene.device.batches.size(), 1u);
    EXPECT_EQ(scene.device.batches[0].instances, 2u);
    // The device is given a real material even though neither renderer has one.
    EXPECT_NE(scene.device.batches[0].material, nullptr);
}

TEST_F(SceneRendering, CamerasDrawInDepthOrderEachWithItsOwnLayers) {
    // Made first but given the greater depth, so drawing cameras in order of creation would fail
    // the checks below.
    Camera& inset = scene.AddCamera({0, 0, -5});
    inset.depth = 2;
    inset.cullingMask = Layers::Mask(8);
    inset.SetRect({0.6f, 0.7f, 0.3f, 0.2f});
    inset.backgroundColor = Color::Red();
    // Stands in the same place as the inset camera, so both cubes are inside both views and only
    // the culling masks decide which camera draws which.
    Camera& main = scene.AddCamera({0, 0, -5});
    main.cullingMask = ~Layers::Mask(8);
    main.backgroundColor = Color::Blue();
    scene.AddCube({0, 0, 0}, light, 0);
    scene.AddCube({0, 1, 0}, dark, 8);
    scene.RenderFrame();
    ASSERT_EQ(scene.device.cameras.size(), 2u);
    EXPECT_EQ(scene.device.cameras[0].backgroundColor, Color::Blue()) << "depth 0 before depth 2";
    EXPECT_EQ(scene.device.cameras[1].pixelRect, inset.PixelRect());
    ASSERT_EQ(scene.device.batches.size(), 2u);
    // The batch's camera is an index into the device's list of cameras for this frame.
    EXPECT_EQ(scene.device.batches[0].camera, 0u);
    EXPECT_EQ(scene.device.batches[0].material, &light);
    EXPECT_EQ(scene.device.batches[1].camera, 1u);
    EXPECT_EQ(scene.device.batches[1].material, &dark);
}

TEST_F(SceneRendering, FrameLightComesFromTheLightAndTheSettingsOrDefaults) {
    scene.AddCamera({0, 0, -5});
    scene.RenderFrame();
    // Compared with a default-constructed value and not with fixed numbers, so the test follows a
    // change of the defaults.
    const FrameLighting defaults;
    EXPECT_EQ(scene.device.cameras.at(0).lighting.lightColor, Color::Black()) << "no light: ambient only";
    EXPECT_EQ(scene.device.cameras.at(0).lighting.ambientColor, defaults.ambientColor);

    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({90, 0, 0});
    // This local hides the fixture's material of the same name for the rest of the test.
    auto* light = sun.AddComponent<Light>();
    light->color = {1, 0.5f, 0.25f, 1};
    light->intensity = 0.5f;
    auto* settings = SceneObject::Create("Settings").AddComponent<RenderSettings>();
    settings->ambientColor = {0.3f, 0.3f, 0.3f, 1};
    scene.RenderFrame();
    // Fetched after the second frame because the device's camera list starts afresh each frame.
    const FrameLighting& lit = scene.device.cameras.at(0).lighting;
    // Colour times intensity, with alpha left at 1: 1, 0.5 and 0.25 halved. Halving is exact in
    // binary floating point, so plain equality works here, while the rotated direction below needs
    // a tolerance.
    EXPECT_EQ(lit.lightColor, (Color{0.5f, 0.25f, 0.125f, 1}));
    EXPECT_NEAR(lit.lightDirection.y, -1, 1e-5f) << "pitched 90 degrees, the light points down";
    EXPECT_EQ(lit.ambientColor, settings->ambientColor);
}

TEST_F(SceneRendering, ParticlesAreOneDrawPerCameraThatSeesTheirLayer) {
    scene.AddCamera({0, 0, -5});
    Camera& other = scene.AddCamera({0, 0, -5});
    other.depth = 1;
    // Both cameras stand in the same place, so the mask alone keeps the count at 7 instead of 14.
    other.cullingMask = ~Layers::Mask(4);
    SceneObject& puff = SceneObject::Create("Puff");
    puff.layer = 4;
    auto* effect = puff.AddComponent<ParticleEffect>();
    // Without this the particles already alive would be added to the seven counted below.
    effect->Clear();  // the burst it made on waking
    effect->burstCount = 7;
    effect->Play();
    scene.RenderFrame();
    EXPECT_EQ(scene.device.particles, 7u) << "the second camera masks the layer out";
    EXPECT_EQ(scene.device.drawCalls, 1);
    // The scene has no mesh renderers, so this one call is the particles' own and the renderer's
    // statistics must include it.
    EXPECT_EQ(scene.renderer.LastFrame().drawCalls, 1);
}

TEST_F(SceneRendering, ScreenSizeAndFrameBracketsReachTheDevice) {
    scene.AddCamera({0, 0, -5});
    scene.RenderFrame();
    scene.RenderFrame();
    EXPECT_EQ(scene.device.width, 540);
    EXPECT_EQ(scene.device.height, 960);
    // This count runs on across frames, while the camera list is emptied, so two frames with one
    // camera leave 2 here and 1 below.
    EXPECT_EQ(scene.device.framesEnded, 2);
    EXPECT_EQ(scene.device.cameras.size(), 1u) << "each frame starts afresh";
}

} // namespace
