// The GL renderer drawing a mesh's far stand-in: in one batch, a sphere near the camera and one
// far away take two draws, both show, and the far one covers the pixels the full sphere would.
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

TEST_F(FarStandIn, NearAndFarInstancesOfOneBatchTakeADrawEach) {
    sphere->SetFarStandIn(PrimitiveMeshes::Sphere(12, 8));
    AddSphere({-1, 0, 5}, 1);  // 11 px in radius
    AddSphere({4, 0, 40}, 1);  // 1.4 px in radius
    const auto frame = Render();
    EXPECT_EQ(renderer->LastFrame().drawCalls, 1) << "the scene renderer made one batch";
    EXPECT_EQ(device->LastDrawCalls(), 2);
    EXPECT_TRUE(Lit(frame->GetPixel(SIZE / 2 - 22, SIZE / 2))) << testing_support::ShowRgb(frame->GetPixel(SIZE / 2 - 22, SIZE / 2));
    EXPECT_TRUE(Lit(frame->GetPixel(SIZE / 2 + 11, SIZE / 2))) << testing_support::ShowRgb(frame->GetPixel(SIZE / 2 + 11, SIZE / 2));
}

TEST_F(FarStandIn, TheStandInCoversThePixelsOfTheFullMesh) {
    AddSphere({0, 0, 9}, 1);  // 6 px in radius, just small enough for the stand-in
    const int full = LitPixels(*Render());
    sphere->SetFarStandIn(PrimitiveMeshes::Sphere(12, 8));
    const int coarse = LitPixels(*Render());
    EXPECT_EQ(device->LastDrawCalls(), 1);
    ASSERT_GT(full, 80);
    // Twelve sides lose 3.5% of the disc to the full mesh's twenty-four: a pixel or two of rim.
    EXPECT_LE(std::abs(full - coarse), full / 10) << full << " pixels against " << coarse;
}

} // namespace
} // namespace platform
