// Which instances a device may draw with a mesh's coarse stand-in: the screen radius of an
// instance's bounding sphere under perspective and orthographic cameras, the cases that must stay
// with the full mesh (behind or around the eye, a mesh with no stand-in), and the split itself.
#include "platform/render/FarStandInSplit.h"
#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace platform;

namespace {

constexpr float RECT_HEIGHT = 100;
constexpr float INF = std::numeric_limits<float>::infinity();

// A camera at the origin looking along +z, whose rect is 100 pixels high.
CameraPass PassLookingForward(const Matrix4x4& projection) {
    CameraPass pass;
    pass.pixelRect = {0, 0, RECT_HEIGHT, RECT_HEIGHT};
    pass.view = Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), {1, 1, -1});  // GL eye looks down -z
    pass.projection = projection;
    return pass;
}

Matrix4x4 At(float z, Vector3 scale = Vector3::One()) { return Matrix4x4::TRS({0, 0, z}, Quaternion::Identity(), scale); }

struct RadiusCase {
    const char* what;
    float z;
    Vector3 scale;
    float pixels;  // expected, of a unit cube's bounds: radius sqrt(3)/2 times the longest axis
};

class PerspectiveRadius : public ::testing::TestWithParam<RadiusCase> {};

TEST_P(PerspectiveRadius, IsTheSphereSeenFromItsNearestPoint) {
    FarStandInSplit split;
    split.SetCamera(PassLookingForward(Matrix4x4::Perspective(60, 1, 0.3f, 1000)));
    const Bounds box{Vector3::Zero(), {0.5f, 0.5f, 0.5f}};
    const float radius = split.ScreenRadius(box, At(GetParam().z, GetParam().scale));
    if (std::isinf(GetParam().pixels)) {
        EXPECT_TRUE(std::isinf(radius)) << GetParam().what << ": " << radius;
    } else {
        EXPECT_NEAR(radius, GetParam().pixels, GetParam().pixels * 1e-3f) << GetParam().what;
    }
}

// focal scale 1 / tan(30°) = 1.7321; half the rect 50 px; sphere radius r = 0.8660 × scale.
INSTANTIATE_TEST_SUITE_P(Cases, PerspectiveRadius,
                         ::testing::Values(RadiusCase{"ten units ahead", 10, Vector3::One(), 0.8660f * 1.7321f * 50 / 9.134f},
                                           RadiusCase{"a hundred units ahead", 100, Vector3::One(), 0.8660f * 1.7321f * 50 / 99.134f},
                                           RadiusCase{"stretched along y", 50, {1, 3, 1}, 2.598f * 1.7321f * 50 / 47.402f},
                                           RadiusCase{"behind the eye", -10, Vector3::One(), INF},
                                           RadiusCase{"around the eye", 0.5f, {2, 2, 2}, INF}));

TEST(OrthographicRadius, DoesNotShrinkWithDistance) {
    FarStandInSplit split;
    split.SetCamera(PassLookingForward(Matrix4x4::Ortho(-5, 5, -5, 5, 0.3f, 1000)));
    const Bounds box{Vector3::Zero(), {0.5f, 0.5f, 0.5f}};
    // 10 units across the rect's 100 pixels: 10 pixels a unit.
    EXPECT_NEAR(split.ScreenRadius(box, At(5)), 8.660f, 1e-3f);
    EXPECT_NEAR(split.ScreenRadius(box, At(500)), 8.660f, 1e-3f);
}

class Split : public ::testing::Test {
protected:
    void SetUp() override { split.SetCamera(PassLookingForward(Matrix4x4::Perspective(60, 1, 0.3f, 1000))); }

    // A sphere of radius 0.5 is 18 px near at z = 5, under 1 px far at z = 200.
    const InstanceData instances[4] = {{At(5), Color::Red()}, {At(200), Color::Green()}, {At(-20), Color::Blue()},
                                       {At(300), Color::White()}};
    size_t SplitOne(const Mesh& mesh, const InstanceData* span, size_t count) {
        const InstanceSpan one{span, count};
        return split.Split(mesh, {&one, 1});
    }

    FarStandInSplit split;
};

// Each list of a split, as the colours of its instances in order.
std::vector<Color> Colors(const std::vector<InstanceData>& instances) {
    std::vector<Color> colors;
    for (const InstanceData& instance : instances) colors.push_back(instance.color);
    return colors;
}

TEST_F(Split, SmallInstancesGoToTheStandInInTheirOrder) {
    const auto sphere = PrimitiveMeshes::Sphere();
    sphere->SetFarStandIn(PrimitiveMeshes::Sphere(12, 8), 12);
    const InstanceSpan spans[] = {{instances, 1}, {instances + 1, 3}};  // as a batch brings them
    ASSERT_EQ(split.Split(*sphere, spans), 2u);
    EXPECT_EQ(&split.MeshOf(0), sphere.get());
    EXPECT_EQ(&split.MeshOf(1), sphere->FarStandIn());
    EXPECT_EQ(Colors(split.InstancesOf(0)), (std::vector<Color>{Color::Red(), Color::Blue()}))
        << "behind the eye stays with the full mesh";
    EXPECT_EQ(Colors(split.InstancesOf(1)), (std::vector<Color>{Color::Green(), Color::White()}));
}

// Bounds of radius 0.866 are 18.1 px at z = 5, 2.8 and 3.1 px at z = 27.5 and 25, 0.25 px at
// z = 300: limits of 4 and 1 px put the first alone, the next two in the middle, the last with
// the coarsest.
TEST_F(Split, AChainOfStandInsSortsByEachLimitInTurn) {
    const InstanceData sizes[4] = {{At(5), Color::Red()}, {At(27.5f), Color::Green()}, {At(25), Color::Blue()},
                                   {At(300), Color::White()}};
    const auto sphere = PrimitiveMeshes::Sphere();
    std::unique_ptr<Mesh> middle = PrimitiveMeshes::Sphere(12, 8);
    middle->SetFarStandIn(PrimitiveMeshes::Sphere(8, 4), 1);
    sphere->SetFarStandIn(std::move(middle), 4);
    ASSERT_EQ(SplitOne(*sphere, sizes, 4), 3u);
    EXPECT_EQ(&split.MeshOf(2), sphere->FarStandIn()->FarStandIn());
    EXPECT_EQ(Colors(split.InstancesOf(0)), (std::vector<Color>{Color::Red()}));
    EXPECT_EQ(Colors(split.InstancesOf(1)), (std::vector<Color>{Color::Green(), Color::Blue()}));
    EXPECT_EQ(Colors(split.InstancesOf(2)), (std::vector<Color>{Color::White()}));
}

TEST_F(Split, AMeshWithoutAStandInKeepsEveryInstance) {
    const auto sphere = PrimitiveMeshes::Sphere();
    ASSERT_EQ(SplitOne(*sphere, instances, 4), 1u);
    EXPECT_EQ(split.InstancesOf(0).size(), 4u);
}

TEST_F(Split, EachBatchStartsAfresh) {
    const auto sphere = PrimitiveMeshes::Sphere();
    sphere->SetFarStandIn(PrimitiveMeshes::Sphere(12, 8), 12);
    SplitOne(*sphere, instances, 4);
    SplitOne(*sphere, instances, 1);
    EXPECT_EQ(split.InstancesOf(0).size(), 1u);
    EXPECT_TRUE(split.InstancesOf(1).empty());
}

} // namespace
