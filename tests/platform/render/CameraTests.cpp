// Camera maths: viewports and pixel rects, screen and viewport points, rays through the screen,
// world to screen, and the two projections; plus which camera is the main one and draw order.
#include "support/MathExpect.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/Screen.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

using namespace platform;
using platform::test::Near;
using testing_support::RenderTestScene;

namespace {

::testing::AssertionResult SameRect(Rect actual, Rect expected) {
    // Near compares three components at a time, so x, y and width go in as one vector and height
    // is checked on its own against the same 1e-3 limit.
    if (Near({actual.x, actual.y, actual.width}, {expected.x, expected.y, expected.width}, 1e-3f) &&
        std::fabs(actual.height - expected.height) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rect (" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                                         << actual.height << ") is not (" << expected.x << ", " << expected.y << ", "
                                         << expected.width << ", " << expected.height << ")";
}

// `normalised` is given in fractions of the screen, from the lower left. `pixels` and `aspect` are
// what should come out after clipping to the screen, so the aspect is that of the visible part and
// not of the rect as it was set.
struct ViewportCase {
    const char* name;
    Rect normalised;
    int screenWidth, screenHeight;
    Rect pixels;
    float aspect;
};

// Shown by its name where GoogleTest lists the cases.
void PrintTo(const ViewportCase& c, std::ostream* out) { *out << c.name; }

class CameraViewport : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(CameraViewport, PixelRectAndAspectFollowTheScreen) {
    const ViewportCase& c = GetParam();
    RenderTestScene scene(c.screenWidth, c.screenHeight);
    Camera& camera = scene.AddCamera({});
    camera.SetRect(c.normalised);
    EXPECT_TRUE(SameRect(camera.PixelRect(), c.pixels));
    EXPECT_NEAR(camera.Aspect(), c.aspect, 1e-4f);
}

// The inset covers 0.5 × 540 = 270 pixels across from x = 270, and 0.25 × 960 = 240 up from y =
// 720. The rect hanging off the left runs from -200 to 200 and keeps only 0 to 200, so its aspect
// is 200 / 400. The offscreen one would run from 480 to 680; both edges clamp to 400, which leaves
// no width, and the aspect is then expected to be 1 and not 0.
INSTANTIATE_TEST_SUITE_P(
    Rects, CameraViewport,
    ::testing::Values(ViewportCase{"WholePortraitScreen", {0, 0, 1, 1}, 540, 960, {0, 0, 540, 960}, 540.0f / 960},
                      ViewportCase{"UpperRightInset", {0.5f, 0.75f, 0.5f, 0.25f}, 540, 960, {270, 720, 270, 240}, 270.0f / 240},
                      ViewportCase{"LeftHalfOfLandscape", {0, 0, 0.5f, 1}, 1920, 1080, {0, 0, 960, 1080}, 960.0f / 1080},
                      ViewportCase{"HangingOffTheLeftIsClipped", {-0.5f, 0, 1, 1}, 400, 400, {0, 0, 200, 400}, 0.5f},
                      ViewportCase{"EntirelyOffscreenIsEmpty", {1.2f, 0, 0.5f, 1}, 400, 400, {400, 0, 0, 400}, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraPoints, ScreenAndViewportPointsConvertWithinASubViewport) {
    RenderTestScene scene(1000, 2000);
    Camera& camera = scene.AddCamera({});
    camera.SetRect({0.25f, 0.5f, 0.5f, 0.25f});  // pixels (250, 1000) to (750, 1500)
    EXPECT_TRUE(Near(camera.ScreenToViewportPoint({250, 1000, 7}), {0, 0, 7}));
    EXPECT_TRUE(Near(camera.ScreenToViewportPoint({750, 1500, 0}), {1, 1, 0}));
    EXPECT_TRUE(Near(camera.ScreenToViewportPoint({0, 0, 0}), {-0.5f, -2, 0}));
    EXPECT_TRUE(Near(camera.ViewportToScreenPoint({0.5f, 0.5f, 3}), {500, 1250, 3}));
    const Vector3 screen{612, 1111, 4};
    EXPECT_TRUE(Near(camera.ViewportToScreenPoint(camera.ScreenToViewportPoint(screen)), screen, 1e-3f));
}

// Cameras turned several ways, so that a mistake in handedness or in the order of rotations shows.
// Shown as Euler angles where GoogleTest lists the cases.
struct Turn {
    // In degrees. Having a type of its own lets GoogleTest find the PrintTo below by
    // argument-dependent lookup.
    Vector3 euler;
};
void PrintTo(const Turn& turn, std::ostream* out) { *out << "(" << turn.euler.x << ", " << turn.euler.y << ", " << turn.euler.z << ")"; }

class CameraRays : public ::testing::TestWithParam<Turn> {};

// A ray starts on the near plane and not at the eye, so its origin is the camera's position moved
// forward by nearClipPlane.
TEST_P(CameraRays, CentreRayIsTheForwardDirectionFromTheNearPlane) {
    RenderTestScene scene;
    Camera& camera = scene.AddCamera({1, 2, 3}, GetParam().euler);
    const Transform& t = camera.GetTransform();
    const Ray ray = camera.ScreenPointToRay({Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0});
    EXPECT_TRUE(Near(ray.direction, t.Forward(), 1e-4f));
    EXPECT_TRUE(Near(ray.origin, t.Position() + t.Forward() * camera.nearClipPlane, 1e-3f));
}

TEST_P(CameraRays, CornerRaysPassThroughTheFrustumCorners) {
    RenderTestScene scene(540, 960);
    Camera& camera = scene.AddCamera({-4, 1, 2}, GetParam().euler);
    const Transform& t = camera.GetTransform();
    // fieldOfView is the full vertical angle in degrees, so half of it gives the half height at
    // this distance; the width follows from the aspect, here 540 / 960 = 0.5625.
    const float distance = 10, halfHeight = distance * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * camera.Aspect();
    const struct {
        Vector3 screen;
        float right, up;
    } corners[] = {{{0, 0, 0}, -1, -1}, {{540, 960, 0}, 1, 1}, {{540, 0, 0}, 1, -1}, {{0, 960, 0}, -1, 1}};
    for (const auto& corner : corners) {
        const Ray ray = camera.ScreenPointToRay(corner.screen);
        const float along = Vector3::Dot(ray.direction, t.Forward());
        // The origin already has some depth, being on the near plane, and a corner ray runs at a
        // slant. Dividing the remaining depth by the depth gained per step of the ray (`along`)
        // lands the point on the plane 10 units ahead; stepping 10 along the ray itself would stop
        // short of it.
        const Vector3 atDistance = ray.GetPoint((distance - Vector3::Dot(ray.origin - t.Position(), t.Forward())) / along);
        const Vector3 expected = t.Position() + t.Forward() * distance + t.Right() * (corner.right * halfWidth) +
                                 t.Up() * (corner.up * halfHeight);
        EXPECT_TRUE(Near(atDistance, expected, 2e-3f)) << "corner (" << corner.screen.x << ", " << corner.screen.y << ")";
    }
}

TEST_P(CameraRays, WorldToScreenUndoesTheRay) {
    RenderTestScene scene;
    Camera& camera = scene.AddCamera({0, 5, -5}, GetParam().euler);
    const Vector3 screen{100, 700, 0};
    const Ray ray = camera.ScreenPointToRay(screen);
    // Points along one ray share a pixel, so the 12 is arbitrary. Only x and y are compared
    // afterwards, since z comes back as the point's depth and not as the 0 that went in.
    const Vector3 back = camera.WorldToScreenPoint(ray.GetPoint(12));
    EXPECT_NEAR(back.x, screen.x, 0.05f);
    EXPECT_NEAR(back.y, screen.y, 0.05f);
}

// No turn, pitch alone, yaw alone, pitch with yaw, and all three axes together; only the last one
// rolls the camera.
INSTANTIATE_TEST_SUITE_P(Turns, CameraRays,
                         ::testing::Values(Turn{{0, 0, 0}}, Turn{{20, 0, 0}}, Turn{{0, 90, 0}}, Turn{{-30, 135, 0}},
                                           Turn{{10, -60, 25}}));

TEST(CameraProjection, KnownPointLandsWhereThePerspectiveSaysAndOnTheRightSide) {
    RenderTestScene scene(500, 500);
    Camera& camera = scene.AddCamera({0, 0, 0});
    camera.fieldOfView = 90;  // at distance 2 the view is 4 units tall and wide
    // Half the view is 2 units at this depth, so x = 1 lies halfway from the centre to the right
    // edge: 250 + 250 / 2 = 375. The z that comes back is the depth in world units.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({1, 0, 2}), {375, 250, 2}, 1e-3f)) << "+x is to the right";
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({0, 1, 2}), {250, 375, 2}, 1e-3f)) << "+y is up";
    EXPECT_TRUE(Near(camera.WorldToViewportPoint({-2, -2, 2}), {0, 0, 2}, 1e-4f));
    camera.GetTransform().SetEulerAngles({0, 90, 0});  // now looking along +x, with -z to the right
    // This is the first point turned along with the camera, 2 ahead and 1 to the right, so it must
    // land on the same pixel.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({2, 0, -1}), {375, 250, 2}, 1e-3f));
}

TEST(CameraProjection, OrthographicKeepsSizeWithDistanceWherePerspectiveShrinks) {
    RenderTestScene scene(800, 400);
    Camera& camera = scene.AddCamera({0, 0, 0});
    camera.orthographic = true;
    camera.orthographicSize = 4;  // 8 units tall, 16 wide
    // The half width is 4 × 800 / 400 = 8, so x = 4 gives 0.5 + 4 / 16 = 0.75 and y = 2 gives 0.5
    // + 2 / 8 = 0.75. Depth changes z alone.
    EXPECT_TRUE(Near(camera.WorldToViewportPoint({4, 2, 10}), {0.75f, 0.75f, 10}, 1e-4f));
    EXPECT_TRUE(Near(camera.WorldToViewportPoint({4, 2, 500}), {0.75f, 0.75f, 500}, 1e-4f));
    const Ray corner = camera.ViewportPointToRay({1, 1, 0});
    EXPECT_TRUE(Near(corner.direction, Vector3::Forward(), 1e-4f)) << "orthographic rays are parallel";
    // Since the directions are all the same, the origin has to carry the offset: the view's upper
    // right corner, 8 across and 4 up, on the near plane.
    EXPECT_TRUE(Near(corner.origin, {8, 4, camera.nearClipPlane}, 1e-3f));

    camera.orthographic = false;
    const float nearX = camera.WorldToViewportPoint({4, 2, 10}).x, farX = camera.WorldToViewportPoint({4, 2, 500}).x;
    EXPECT_GT(nearX, farX) << "in perspective a farther point sits nearer the centre";
    EXPECT_GT(farX, 0.5f);
}

TEST(CameraProjection, TheKeptWorldToClipMatrixAndViewDirectionFollowEveryChangeOfPoseLensAndScreen) {
    RenderTestScene scene(500, 500);
    Camera& camera = scene.AddCamera({0, 0, 0});
    const Vector3 point{1, 2, 9};
    // The comparisons are exact, with no tolerance: a kept matrix must equal the product worked
    // out from the current projection and view, and a kept direction must give the same depth as
    // the transform does now.
    const auto expectFresh = [&](const char* after) {
        EXPECT_EQ(camera.WorldToClipMatrix(), camera.ProjectionMatrix() * camera.ViewMatrix()) << after;
        const Transform& t = camera.GetTransform();
        EXPECT_EQ(camera.DepthOf(point), Vector3::Dot(point - t.Position(), t.Forward())) << after;
        EXPECT_EQ(camera.WorldToViewportPoint(point).z, camera.DepthOf(point)) << after;
    };
    // The first call makes the camera work out its values, so anything it keeps without refreshing
    // would show up in the later calls.
    expectFresh("first use");
    const Vector3 before = camera.WorldToViewportPoint(point);
    camera.GetTransform().SetPosition({0.5f, 0, 0});
    expectFresh("a move");
    EXPECT_LT(camera.WorldToViewportPoint(point).x, before.x);
    camera.GetTransform().SetEulerAngles({0, 10, 0});
    expectFresh("a turn");
    // The lens values are set by plain assignment, with no method call to announce the change, so
    // a kept matrix has to be found stale when it is next asked for.
    camera.fieldOfView = 30;
    expectFresh("a narrower lens");
    camera.nearClipPlane = 1;
    expectFresh("a nearer plane");
    // The camera itself is not touched here. Its aspect goes from 1 to 2 only because the screen
    // changed.
    Screen::SetSize(800, 400);
    expectFresh("a wider screen");
}

// Eye space has x to the right, y up and the view along -z, while the world has +z ahead. One step
// forward therefore becomes z = -1, and right and up keep their signs.
TEST(CameraProjection, ViewMatrixTurnsTheLeftHandedCameraIntoGlEyeSpace) {
    RenderTestScene scene;
    Camera& camera = scene.AddCamera({3, -1, 2}, {15, 40, 5});
    const Transform& t = camera.GetTransform();
    const Matrix4x4 view = camera.ViewMatrix();
    EXPECT_TRUE(Near(view.MultiplyPoint(t.Position() + t.Forward()), {0, 0, -1}, 1e-4f));
    EXPECT_TRUE(Near(view.MultiplyPoint(t.Position() + t.Right()), {1, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(view.MultiplyPoint(t.Position() + t.Up()), {0, 1, 0}, 1e-4f));
}

// The untagged camera is created first, so it would be found if the tag were ignored. Cameras from
// AddCamera count as tagged unless the test changes that.
TEST(CameraLookup, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    RenderTestScene scene;
    EXPECT_EQ(Camera::Main(), nullptr) << "no camera at all";
    Camera& untagged = scene.AddCamera({});
    untagged.GetSceneObject().tag = "Untagged";
    EXPECT_EQ(Camera::Main(), nullptr) << "only an untagged camera";
    Camera& first = scene.AddCamera({});
    Camera& second = scene.AddCamera({});
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second) << "a disabled camera is skipped";
    second.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr) << "a camera on an inactive object is skipped";
    first.SetEnabled(true);
    // The lookup goes by the present state: `second` is still on an inactive object, and `first`
    // counts again as soon as it is enabled.
    EXPECT_EQ(Camera::Main(), &first);
}

// Lower depths draw first. `overlay` and `inset` tie at 5 and keep their creation order, while
// `off` has the lowest depth and would head the list if disabled cameras were collected.
TEST(CameraLookup, DrawOrderIsByDepthThenCreation) {
    RenderTestScene scene;
    Camera& overlay = scene.AddCamera({});
    overlay.depth = 5;
    Camera& mainView = scene.AddCamera({});
    mainView.depth = -1;
    Camera& inset = scene.AddCamera({});
    inset.depth = 5;
    Camera& off = scene.AddCamera({});
    off.depth = -10;
    off.SetEnabled(false);
    std::vector<Camera*> order;
    Camera::CollectInDrawOrder(order);
    EXPECT_EQ(order, (std::vector<Camera*>{&mainView, &overlay, &inset}));
}

} // namespace
