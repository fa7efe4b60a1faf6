// The GL renderer drawing a material's main texture: a quad filling an orthographic view shows a
// two-texel texture red on the left and blue on the right, an offset of half a texture on a
// repeating texture swaps them, a change to the pixels reaches the screen on the next frame, and
// a white texture draws exactly as no texture at all.
#include "backends/render/GlSceneTest.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render2d/Texture.h"

#include <memory>
#include <string>

namespace platform {
namespace {

constexpr int SIZE = 64;  // pixels, square, so that the unit quad fills the view exactly
constexpr Color32 RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255};

// Lighting dims and tints a little; the hue the texture gave must still dominate.
bool Reddish(Color32 c) { return c.r > 80 && c.r > c.g + 60 && c.r > c.b + 60; }
bool Bluish(Color32 c) { return c.b > 80 && c.b > c.r + 60 && c.b > c.g + 60; }

class TexturedMaterial : public GlSceneTest {
protected:
    TexturedMaterial() : GlSceneTest(SIZE) {}
    void SetUp() override {
        GlSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        AddCamera();
        AddQuad();
        redBlue.SetPixels(2, 1, {RED, BLUE});
        redBlue.SetFilter(TextureFilter::Nearest);
        redBlue.SetWrap(TextureWrap::Repeat);
        material.SetMainTexture(&redBlue);
    }

    void AddCamera() {
        SceneObject& object = SceneObject::Create("Camera");
        object.GetTransform().SetPosition({0, 0, -2});
        Camera* camera = object.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 0.5f;
    }
    void AddQuad() {
        auto* quadRenderer = SceneObject::Create("Quad").AddComponent<MeshRenderer>();
        quadRenderer->mesh = quad.get();
        quadRenderer->material = &material;
    }

    static Color32 Left(const Texture& frame) { return frame.GetPixel(SIZE / 4, SIZE / 2); }
    static Color32 Right(const Texture& frame) { return frame.GetPixel(SIZE * 3 / 4, SIZE / 2); }

    std::unique_ptr<Mesh> quad = PrimitiveMeshes::Quad();
    Material material;
    Texture redBlue;
};

TEST_F(TexturedMaterial, BothTexelsShowInUvOrder) {
    const auto frame = Render();
    EXPECT_TRUE(Reddish(Left(*frame))) << "u = 0 is on the left: " << testing_support::ShowRgb(Left(*frame));
    EXPECT_TRUE(Bluish(Right(*frame))) << testing_support::ShowRgb(Right(*frame));
}

TEST_F(TexturedMaterial, HalfATextureOfOffsetOnARepeatingTextureSwapsTheColours) {
    material.SetMainTextureOffset({0.5f, 0});
    const auto frame = Render();
    EXPECT_TRUE(Bluish(Left(*frame))) << testing_support::ShowRgb(Left(*frame));
    EXPECT_TRUE(Reddish(Right(*frame))) << testing_support::ShowRgb(Right(*frame));
}

TEST_F(TexturedMaterial, ScaleRepeatsTheTextureAcrossTheQuad) {
    material.SetMainTextureScale({2, 1});
    const auto frame = Render();
    EXPECT_TRUE(Reddish(frame->GetPixel(SIZE / 8, SIZE / 2))) << "first red texel";
    EXPECT_TRUE(Bluish(frame->GetPixel(SIZE * 3 / 8, SIZE / 2))) << "first blue texel";
    EXPECT_TRUE(Reddish(frame->GetPixel(SIZE * 5 / 8, SIZE / 2))) << "second red texel";
    EXPECT_TRUE(Bluish(frame->GetPixel(SIZE * 7 / 8, SIZE / 2))) << "second blue texel";
}

TEST_F(TexturedMaterial, TheMaterialColourTintsTheTexture) {
    material.SetMainColor({0, 1, 1, 1});  // no red: the red texel goes dark
    const auto frame = Render();
    EXPECT_LT(Left(*frame).r, 40) << testing_support::ShowRgb(Left(*frame));
    EXPECT_TRUE(Bluish(Right(*frame))) << testing_support::ShowRgb(Right(*frame));
}

TEST_F(TexturedMaterial, ChangedPixelsAreUploadedForTheNextFrame) {
    Render();
    redBlue.SetPixel(0, 0, BLUE);
    const auto frame = Render();
    EXPECT_TRUE(Bluish(Left(*frame))) << testing_support::ShowRgb(Left(*frame));
}

TEST_F(TexturedMaterial, AWhiteTextureDrawsExactlyAsNoTexture) {
    material.SetMainColor({0.9f, 0.6f, 0.3f, 1});
    material.SetMainTexture(nullptr);
    const Color32 plain = Left(*Render());
    const auto white = Texture::Solid(Color::White());
    material.SetMainTexture(white.get());
    const Color32 textured = Left(*Render());
    EXPECT_EQ(textured, plain) << testing_support::ShowRgb(textured) << " against " << testing_support::ShowRgb(plain);
}

} // namespace
} // namespace platform
