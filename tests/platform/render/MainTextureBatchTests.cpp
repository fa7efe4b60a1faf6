// What a batch tells the device about its material's main texture, seen through the null device:
// the texture with its offset and scale when the material has one, nothing when it has none or
// names an asset that is not a texture, and the values of the frame it was drawn in.
#include "platform/render/RenderTestScene.h"
#include "platform/render2d/Texture.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace platform;
using testing_support::RenderTestScene;

namespace {

enum class MainAsset { None, Texture, OtherAsset };

// Offset and scale are both what goes in and what must come out; only the texture depends on the
// kind of asset.
struct TextureCase {
    const char* name;
    MainAsset asset;
    Vector2 offset, scale;
    bool expectTexture;
};

// Shown by its name where GoogleTest lists the cases.
void PrintTo(const TextureCase& c, std::ostream* out) { *out << c.name; }

class MainTextureScene : public ::testing::Test {
protected:
    // Declared first because `material` below is a reference to a material made by this scene, and
    // members are initialised in the order of their declaration.
    RenderTestScene scene;
    Material& material = scene.NewMaterial({0.9f, 0.5f, 0.2f, 1});
    Material otherAsset;  // an asset that is not a texture
    // Held by pointer so that a test can destroy the texture while the material still refers to
    // it.
    std::unique_ptr<Texture> checker = std::make_unique<Texture>(2, 1, Color32{255, 0, 0, 255});

    // The device's list holds the batches of the latest frame only, which is why a second call
    // again expects one. The reference points into that list, so read it before rendering again.
    // With no batch at all, at() throws instead of reading past the end.
    const NullRenderDevice::BatchRecord& DrawOnce() {
        scene.RenderFrame();
        EXPECT_EQ(scene.device.batches.size(), 1u);
        return scene.device.batches.at(0);
    }
};

// Adds the parameter to the plain fixture, which leaves MainTextureScene usable for the TEST_F
// tests too.
class MainTextureBatch : public MainTextureScene, public ::testing::WithParamInterface<TextureCase> {};

TEST_P(MainTextureBatch, CarriesTheMaterialsTextureOffsetAndScale) {
    const TextureCase& c = GetParam();
    if (c.asset == MainAsset::Texture) material.SetMainTexture(checker.get());
    if (c.asset == MainAsset::OtherAsset) material.SetMainTexture(&otherAsset);
    material.SetMainTextureOffset(c.offset);
    material.SetMainTextureScale(c.scale);
    scene.AddCamera({0, 0, -5});
    scene.AddCube({0, 0, 0}, material);
    const NullRenderDevice::BatchRecord& batch = DrawOnce();
    EXPECT_EQ(batch.material, &material);
    // Without a texture the pointer is null, yet offset and scale are still passed on as they were
    // set, as the NotATexture case shows with its offset of 0.5.
    EXPECT_EQ(batch.texture, c.expectTexture ? checker.get() : nullptr);
    EXPECT_EQ(batch.textureOffset, c.offset);
    EXPECT_EQ(batch.textureScale, c.scale);
}

TEST_F(MainTextureScene, EachTexturedMaterialIsADrawOfItsOwnAndThePlainOnesShareOne) {
    Material& twin = scene.NewMaterial({0.9f, 0.5f, 0.2f, 1});  // textured like `material`, same colour
    Material& plain = scene.NewMaterial({0.2f, 0.4f, 0.9f, 1});
    Material& plainToo = scene.NewMaterial({0.1f, 0.8f, 0.3f, 1});
    material.SetMainTexture(checker.get());
    twin.SetMainTexture(checker.get());
    scene.AddCamera({0, 0, -5});
    for (Material* each : {&material, &plain, &twin, &plainToo, &material}) scene.AddCube({0, 0, 0}, *each);
    scene.RenderFrame();
    // Five cubes make three batches: `material` with its two, `twin` with one, and one shared by
    // `plain` and `plainToo`. The same texture and colour do not merge `twin` into `material`.
    // InstancesOf still counts by material inside the shared batch.
    ASSERT_EQ(scene.device.batches.size(), 3u);
    EXPECT_EQ(scene.device.InstancesOf(&material), 2u);
    EXPECT_EQ(scene.device.InstancesOf(&twin), 1u);
    EXPECT_EQ(scene.device.InstancesOf(&plain), 1u);
    EXPECT_EQ(scene.device.InstancesOf(&plainToo), 1u);
    plain.SetMainTexture(checker.get());
    scene.RenderFrame();
    // Now `material`, `twin` and `plain` each have a draw, and `plainToo` is left with the plain
    // one to itself.
    EXPECT_EQ(scene.device.batches.size(), 4u) << "a material that gains a texture leaves the plain draw";
}

// The mirrored case has a negative offset and scale, which must arrive without being clamped or
// wrapped.
INSTANTIATE_TEST_SUITE_P(
    Materials, MainTextureBatch,
    ::testing::Values(TextureCase{"Textured", MainAsset::Texture, {0.5f, 0.25f}, {2, 3}, true},
                      TextureCase{"TexturedMirrored", MainAsset::Texture, {-1, 0}, {-1, 1}, true},
                      TextureCase{"Untextured", MainAsset::None, {0, 0}, {1, 1}, false},
                      TextureCase{"NotATexture", MainAsset::OtherAsset, {0.5f, 0}, {1, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

using MainTextureAcrossFrames = MainTextureScene;

// The offset changes between two frames with the same camera, cube and material, so a batch that
// reused the first frame's values would fail.
TEST_F(MainTextureAcrossFrames, EachFrameRecordsTheValuesItDrewWith) {
    material.SetMainTexture(checker.get());
    scene.AddCamera({0, 0, -5});
    scene.AddCube({0, 0, 0}, material);
    EXPECT_EQ(DrawOnce().textureOffset, Vector2(0, 0));
    material.SetMainTextureOffset({0.5f, 0});
    EXPECT_EQ(DrawOnce().textureOffset, Vector2(0.5f, 0));
}

TEST_F(MainTextureAcrossFrames, ADestroyedTextureLeavesTheBatchUntextured) {
    material.SetMainTexture(checker.get());
    scene.AddCamera({0, 0, -5});
    scene.AddCube({0, 0, 0}, material);
    EXPECT_EQ(DrawOnce().texture, checker.get());
    // The material is not told about this; its main texture is still set to the object destroyed
    // here.
    checker.reset();
    EXPECT_EQ(DrawOnce().texture, nullptr) << "the material's weak reference reads as empty";
}

} // namespace
