/*
 * Checks the mapping from window points, normalised touches and motion to game pixels counted from
 * the bottom left. A mapping is built from the window size and the pixel size, and the ratio of
 * the two is the scale.
 */
#include "platform/input/ScreenMapping.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(ScreenMapping, WindowPointsBecomePixelsFromTheBottomLeft) {
    struct Row {
        const char* what;
        ScreenMapping screen;
        Vector2 window, pixels;
    };
    // In the high-density row 240 points become 480 pixels, and 959 - 480 gives 479. A window size
    // of 0 offers no usable ratio, so the scale is then 1.
    const std::vector<Row> rows{
        {"top-left pixel", {540, 960, 540, 960}, {0, 0}, {0, 959}},
        {"bottom-left pixel", {540, 960, 540, 960}, {0, 959}, {0, 0}},
        {"top-right pixel", {540, 960, 540, 960}, {539, 0}, {539, 959}},
        {"high-density: points are doubled", {270, 480, 540, 960}, {135, 240}, {270, 479}},
        {"minimised window maps one to one", {0, 0, 540, 960}, {10, 10}, {10, 949}},
    };
    for (const Row& row : rows) EXPECT_EQ(row.screen.FromWindow(row.window.x, row.window.y), row.pixels) << row.what;
}

TEST(ScreenMapping, PointsAreCountedFromTheGameAreasCornerAndABandLiesOutsideIt) {
    ScreenMapping screen{960, 540, 960, 540};
    screen.originX = 328;  // a 304-pixel game area centred in a landscape window
    EXPECT_EQ(screen.FromWindow(328, 539), (Vector2{0, 0}));
    EXPECT_EQ(screen.FromWindow(631, 0), (Vector2{303, 539}));
    EXPECT_LT(screen.FromWindow(100, 200).x, 0) << "the left band";
    // Half of 959 is 479.5, and taking off originX 328 leaves 151.5.
    EXPECT_EQ(screen.FromNormalised(0.5f, 1), (Vector2{151.5f, 0}));
}

TEST(ScreenMapping, MotionIsScaledAndPointsUpWhenTheWindowSaysDown) {
    const ScreenMapping screen{270, 480, 540, 960};
    EXPECT_EQ(screen.MotionFromWindow(10, 10), (Vector2{20, -20}));
    EXPECT_EQ(screen.MotionFromWindow(-3, -4), (Vector2{-6, 8}));
}

TEST(ScreenMapping, NormalisedTouchesSpanThePixelsAndAreClampedToTheScreen) {
    const ScreenMapping screen{270, 480, 541, 961};
    EXPECT_EQ(screen.FromNormalised(0, 0), (Vector2{0, 960}));
    EXPECT_EQ(screen.FromNormalised(1, 1), (Vector2{540, 0}));
    // The span is the pixel size less one: y is 960 * (1 - 0.25) = 720.
    EXPECT_EQ(screen.FromNormalised(0.5f, 0.25f), (Vector2{270, 720}));
    EXPECT_EQ(screen.FromNormalised(-0.2f, 1.3f), (Vector2{0, 0}));
}

} // namespace
