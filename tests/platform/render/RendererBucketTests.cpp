// Still renderers drawn from their bucket's ready instances: whatever changes about a piece
// without moving it (its material, the material's colour, its flags, its layer) shows in the very
// next frame, and a bucket partly in view draws exactly the pieces inside the view volume.
#include "platform/core/Layers.h"
#include "platform/data/Field.h"
#include "platform/render/Frustum.h"
#include "platform/render/RendererIndex.h"
#include "platform/render/RenderTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

using namespace platform;
using testing_support::RenderTestScene;

namespace {

class BucketedRow : public ::testing::Test {
protected:
    // A camera looking along +z at a row of eight unit cubes across x, 20 units ahead: all are
    // in view, in one bucket, one run.
    BucketedRow() {
        scene.AddCamera({0, 0, -20}).cullingMask = ~Layers::Mask(30);
        for (int i = 0; i < 8; ++i) row.push_back(&scene.AddCube({(i - 3.5f) * 1.5f, 0, 0}, ground));
        scene.RenderFrame();
    }

    size_t Drawn(const Material& material) const { return scene.device.InstancesOf(&material); }

    RenderTestScene scene;
    Material& ground = scene.NewMaterial({0.6f, 0.8f, 0.6f, 1});
    Material& other = scene.NewMaterial({0.9f, 0.5f, 0.4f, 1});
    std::vector<MeshRenderer*> row;
};

TEST_F(BucketedRow, StillPiecesAreDrawnFromTheirBucket) {
    EXPECT_EQ(Drawn(ground), 8u);
    EXPECT_EQ(RendererIndex::Shared().LooseCount(), 0u);
    EXPECT_EQ(scene.device.drawCalls, 1);
}

TEST_F(BucketedRow, APieceGivenAnotherMaterialIsDrawnInItAtOnceAndAfter) {
    row[2]->material = &other;
    for (int frame = 0; frame < 3; ++frame) {
        scene.RenderFrame();
        EXPECT_EQ(Drawn(other), 1u) << "frame " << frame;
        EXPECT_EQ(Drawn(ground), 7u) << "frame " << frame;
    }
}

TEST_F(BucketedRow, AMaterialsNewColourReachesEveryPiece) {
    ground.SetMainColor({0.2f, 0.3f, 0.9f, 1});
    scene.RenderFrame();
    EXPECT_EQ(Drawn(ground), 8u);
    for (const Color& color : scene.device.instanceColors) EXPECT_EQ(color, ground.MainColor());
}

TEST_F(BucketedRow, ADestroyedMaterialLeavesItsPiecesInTheFallbackColour) {
    auto doomed = std::make_unique<Material>();
    doomed->SetMainColor({0.1f, 0.2f, 0.3f, 1});
    const Color before = doomed->MainColor();
    row[0]->material = doomed.get();
    scene.RenderFrame();
    ASSERT_EQ(Drawn(*doomed), 1u);
    doomed.reset();
    scene.RenderFrame();
    EXPECT_EQ(scene.renderer.LastFrame().instances, 8u);
    EXPECT_EQ(Drawn(ground), 7u);
    for (const Color& color : scene.device.instanceColors) EXPECT_NE(color, before);
}

// Writes a renderer's flag through its field list, as the loader and the inspector do.
class FlagWriter final : public FieldVisitor {
public:
    explicit FlagWriter(bool flag) : value(flag) {}
    void Visit(const char* name, void* field, const FieldType& type) override {
        if (type.kind == FieldKind::Bool && std::string_view(name) == "enabled") *static_cast<bool*>(field) = value;
    }

private:
    bool value;
};

void WriteFlag(MeshRenderer& renderer, bool flag) {
    FlagWriter writer(flag);
    renderer.Fields(writer);
}

struct StillChange {
    const char* name;
    std::function<void(MeshRenderer&)> hide;
    std::function<void(MeshRenderer&, const RenderTestScene&)> show;
};

// Shown by its name where GoogleTest lists the cases.
void PrintTo(const StillChange& c, std::ostream* out) { *out << c.name; }

class HiddenInItsBucket : public BucketedRow, public ::testing::WithParamInterface<StillChange> {};

TEST_P(HiddenInItsBucket, IsLeftOutAndComesBackWhenShownAgain) {
    GetParam().hide(*row[5]);
    scene.RenderFrame();
    EXPECT_EQ(Drawn(ground), 7u);
    scene.RenderFrame();
    EXPECT_EQ(Drawn(ground), 7u) << "and stays out";
    GetParam().show(*row[5], scene);
    scene.RenderFrame();
    EXPECT_EQ(Drawn(ground), 8u);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HiddenInItsBucket,
    ::testing::Values(StillChange{"Disabled", [](MeshRenderer& r) { r.enabled = false; },
                                  [](MeshRenderer& r, const RenderTestScene&) { r.enabled = true; }},
                      StillChange{"DisabledThroughItsFields", [](MeshRenderer& r) { WriteFlag(r, false); },
                                  [](MeshRenderer& r, const RenderTestScene&) { WriteFlag(r, true); }},
                      StillChange{"Inactive", [](MeshRenderer& r) { r.GetSceneObject().SetActive(false); },
                                  [](MeshRenderer& r, const RenderTestScene&) { r.GetSceneObject().SetActive(true); }},
                      StillChange{"OnAMaskedLayer", [](MeshRenderer& r) { r.GetSceneObject().layer = 30; },
                                  [](MeshRenderer& r, const RenderTestScene&) { r.GetSceneObject().layer = 0; }},
                      StillChange{"WithoutAMesh", [](MeshRenderer& r) { r.mesh.Reset(); },
                                  [](MeshRenderer& r, const RenderTestScene& s) { r.mesh = s.cube.get(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A row of 21 unit cubes across x, 1 apart, in one bucket, seen by an orthographic camera.
struct PartView {
    float orthographicSize;  // half the view's height; the view is 0.5625 times as wide
    size_t drawn;            // the cubes whose bounding spheres (0.87 beyond their centres) meet it
};

void PrintTo(const PartView& c, std::ostream* out) { *out << "size " << c.orthographicSize; }

class BucketPartlyInView : public ::testing::TestWithParam<PartView> {};

TEST_P(BucketPartlyInView, DrawsThePiecesInsideTheVolumeAndCountsTheRestAsCulled) {
    RenderTestScene scene;
    Material& ground = scene.NewMaterial({0.6f, 0.8f, 0.6f, 1});
    Camera& camera = scene.AddCamera({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = GetParam().orthographicSize;
    std::vector<MeshRenderer*> row;
    for (int i = 0; i < 21; ++i) row.push_back(&scene.AddCube({i - 10.0f, 0, 0}, ground));  // x from -10 to 10
    scene.RenderFrame();
    EXPECT_EQ(scene.device.InstancesOf(&ground), GetParam().drawn);
    EXPECT_EQ(scene.renderer.LastFrame().culled, 21 - GetParam().drawn);
    // The middle piece hidden, whatever else is in view.
    row[10]->GetSceneObject().layer = 31;
    camera.cullingMask = ~Layers::Mask(31);
    scene.RenderFrame();
    EXPECT_EQ(scene.device.InstancesOf(&ground), GetParam().drawn - 1);
}

// 5: |x| <= 3 in view; 12: |x| <= 7, so the middle eight lie wholly inside; 20: every cube.
INSTANTIATE_TEST_SUITE_P(Sizes, BucketPartlyInView,
                         ::testing::Values(PartView{5, 7}, PartView{12, 15}, PartView{20, 21}));

// A box against the volume of a camera at the origin looking along +z (GL clip space from 1 to
// 100 units ahead, 90 degrees across).
struct BoxCase {
    const char* name;
    Bounds box;
    Frustum::Overlap overlap;
    unsigned crossed;
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class FrustumBoxes : public ::testing::TestWithParam<BoxCase> {};

Frustum NinetyDegreesAlongZ() {
    Matrix4x4 m;
    const float n = 1, f = 100;
    m(0, 0) = 1;
    m(1, 1) = 1;
    m(2, 2) = (f + n) / (f - n);
    m(2, 3) = -2 * f * n / (f - n);
    m(3, 2) = 1;
    return Frustum::FromMatrix(m);
}

TEST_P(FrustumBoxes, AreClassifiedWithThePlanesTheyCross) {
    unsigned crossed = 99;
    EXPECT_EQ(NinetyDegreesAlongZ().Classify(GetParam().box, crossed), GetParam().overlap);
    if (GetParam().overlap != Frustum::Overlap::Outside) {
        EXPECT_EQ(crossed, GetParam().crossed);
    }
}

// Planes in order: left, right (x), bottom, top (y), near, far (z).
INSTANTIATE_TEST_SUITE_P(
    Cases, FrustumBoxes,
    ::testing::Values(BoxCase{"WhollyInside", {{0, 0, 50}, {5, 5, 5}}, Frustum::Overlap::Inside, 0},
                      BoxCase{"BehindTheCamera", {{0, 0, -20}, {5, 5, 5}}, Frustum::Overlap::Outside, 0},
                      BoxCase{"BeyondTheFarPlane", {{0, 0, 150}, {5, 5, 5}}, Frustum::Overlap::Outside, 0},
                      BoxCase{"OffToTheSide", {{80, 0, 50}, {5, 5, 5}}, Frustum::Overlap::Outside, 0},
                      BoxCase{"AcrossTheFarPlane", {{0, 0, 100}, {5, 5, 5}}, Frustum::Overlap::Partly, 1u << 5},
                      BoxCase{"AcrossTheRightPlane", {{50, 0, 50}, {5, 5, 5}}, Frustum::Overlap::Partly, 1u << 1},
                      BoxCase{"AroundTheWholeVolume", {{0, 0, 50}, {500, 500, 500}}, Frustum::Overlap::Partly, 0x3Fu}),
    [](const auto& info) { return std::string(info.param.name); });

// Every sphere in a box agrees with the box: none passes in an Outside box, all pass in an
// Inside one, and in a Partly box the crossed planes alone give the same answer as all six.
TEST(FrustumBoxesAndSpheres, AgreeForSpheresWithinTheBox) {
    const Frustum frustum = NinetyDegreesAlongZ();
    for (float x = -120; x <= 120; x += 7.5f) {
        for (float z = -20; z <= 130; z += 7.5f) {
            const Bounds box{{x, 3, z}, {6, 6, 6}};
            unsigned crossed = 0;
            const Frustum::Overlap overlap = frustum.Classify(box, crossed);
            for (Vector3 offset : {Vector3{-4, -4, -4}, Vector3{4, 0, 4}, Vector3{0, 4, -4}, Vector3{}}) {
                const Vector3 centre = box.center + offset;
                const bool all = frustum.IntersectsSphere(centre, 2);
                const bool byCrossed = frustum.IntersectsSphere(centre, 2, crossed);
                switch (overlap) {
                case Frustum::Overlap::Outside: EXPECT_FALSE(all) << x << ", " << z; break;
                case Frustum::Overlap::Inside: EXPECT_TRUE(all) << x << ", " << z; break;
                case Frustum::Overlap::Partly: EXPECT_EQ(byCrossed, all) << x << ", " << z; break;
                }
            }
        }
    }
}

} // namespace
