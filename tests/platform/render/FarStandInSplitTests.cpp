// Which instances a device may draw with a mesh's coarse stand-in: the screen radius of an
// instance's bounding sphere under perspective and orthographic cameras, the cases that must stay
// with the full mesh (behind or around the eye, a mesh with no stand-in), and the split itself.
#include "platform/render/FarStandInSplit.h"
#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    FarStandInSplit split;
};

TEST_F(Split, SmallInstancesGoToTheStandInInTheirOrder) {
    const auto sphere = PrimitiveMeshes::Sphere();
    sphere->SetFarStandIn(PrimitiveMeshes::Sphere(12, 8));
    split.Split(*sphere, instances, 4);
    ASSERT_EQ(split.Near().size(), 2u);
    EXPECT_EQ(split.Near()[0].color, Color::Red());
    EXPECT_EQ(split.Near()[1].color, Color::Blue()) << "behind the eye stays with the full mesh";
    ASSERT_EQ(split.Far().size(), 2u);
    EXPECT_EQ(split.Far()[0].color, Color::Green());
    EXPECT_EQ(split.Far()[1].color, Color::White());
}

TEST_F(Split, AMeshWithoutAStandInKeepsEveryInstance) {
    const auto sphere = PrimitiveMeshes::Sphere();
    split.Split(*sphere, instances, 4);
    EXPECT_EQ(split.Near().size(), 4u);
    EXPECT_TRUE(split.Far().empty());
}

TEST_F(Split, EachBatchStartsAfresh) {
    const auto sphere = PrimitiveMeshes::Sphere();
    sphere->SetFarStandIn(PrimitiveMeshes::Sphere(12, 8));
    split.Split(*sphere, instances, 4);
    split.Split(*sphere, instances, 1);
    EXPECT_EQ(split.Near().size(), 1u);
    EXPECT_TRUE(split.Far().empty());
}

} // namespace
