// The GL renderer drawing a mesh's far stand-ins: in one batch, the instances of each mesh of the
// chain take a draw, all show, and a stand-in covers the pixels the full sphere would.
#include "backends/render/GlSceneTest.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"

#include <cstdlib>
#include <memory>

namespace platform {
namespace {

constexpr int SIZE = 128;
constexpr Color BACKGROUND{0, 0, 0, 1};

class FarStandIn : public GlSceneTest {
protected:
    FarStandIn() : GlSceneTest(SIZE) {}
    void SetUp() override {
        GlSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Camera* camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera->backgroundColor = BACKGROUND;
        material.SetMainColor({1, 0.5f, 0.2f, 1});
    }

    void AddSphere(Vector3 position, float size) {
        SceneObject& object = SceneObject::Create("Sphere");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(Vector3::One() * size);
        auto* sphereRenderer = object.AddComponent<MeshRenderer>();
        sphereRenderer->mesh = sphere.get();
        sphereRenderer->material = &material;
    }
    static bool Lit(Color32 c) { return c.r > 40; }
    static int LitPixels(const Texture& frame) {
        int lit = 0;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) lit += Lit(frame.GetPixel(x, y));
        return lit;
    }

    std::unique_ptr<Mesh> sphere = PrimitiveMeshes::Sphere();
    Material material;
};

TEST_F(FarStandIn, EachMeshOfTheChainTakesADrawOfItsOwnInstances) {
    sphere->SetFarStandIn(PrimitiveMeshes::Sphere(12, 8), 12);
    AddSphere({-1, 0, 5}, 1);  // 11 px in radius: bounds of 19, the full mesh
    AddSphere({4, 0, 40}, 1);  // 1.4 px in radius: the stand-in
    auto frame = Render();
    EXPECT_EQ(renderer->LastFrame().drawCalls, 1) << "the scene renderer made one batch";
    EXPECT_EQ(device->LastDrawCalls(), 2);
    EXPECT_TRUE(Lit(frame->GetPixel(SIZE / 2 - 22, SIZE / 2))) << testing_support::ShowRgb(frame->GetPixel(SIZE / 2 - 22, SIZE / 2));
    EXPECT_TRUE(Lit(frame->GetPixel(SIZE / 2 + 11, SIZE / 2))) << testing_support::ShowRgb(frame->GetPixel(SIZE / 2 + 11, SIZE / 2));

    AddSphere({2, 0, 12}, 1);  // 4.6 px in radius: bounds of 8, between the two limits
    std::unique_ptr<Mesh> middle = PrimitiveMeshes::Sphere(12, 8);
    middle->SetFarStandIn(PrimitiveMeshes::Sphere(8, 4), 5.5f);
    sphere->SetFarStandIn(std::move(middle), 12);
    frame = Render();
    EXPECT_EQ(device->LastDrawCalls(), 3);
    for (int x : {SIZE / 2 - 22, SIZE / 2 + 18, SIZE / 2 + 11}) EXPECT_TRUE(Lit(frame->GetPixel(x, SIZE / 2))) << x;
}

TEST_F(FarStandIn, TheStandInCoversThePixelsOfTheFullMesh) {
    AddSphere({0, 0, 9}, 1);  // 6 px in radius, just small enough for the stand-in
    const int full = LitPixels(*Render());
    sphere->SetFarStandIn(PrimitiveMeshes::Sphere(12, 8), 12);
    const int coarse = LitPixels(*Render());
    EXPECT_EQ(device->LastDrawCalls(), 1);
    ASSERT_GT(full, 80);
    // Twelve sides lose 3.5% of the disc to the full mesh's twenty-four: a pixel or two of rim.
    EXPECT_LE(std::abs(full - coarse), full / 10) << full << " pixels against " << coarse;
}

} // namespace
} // namespace platform
