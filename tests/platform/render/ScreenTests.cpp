/*
 * Checks how a surface's size becomes the area the game is drawn in, first through PortraitArea
 * alone and then through the static size that FitToSurface and SetSize both change.
 */
#include "platform/render/Screen.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Screen, ALandscapeSurfaceShowsTheGameInACentredPortraitAreaAndAnyOtherIsAllGame) {
    struct Row {
        const char* what;
        int width, height;
        ScreenArea area;
    };
    const Row rows[] = {
        {"portrait 9:16", 540, 960, {0, 0, 540, 960}},
        {"portrait 3:4, wider than the game", 768, 1024, {0, 0, 768, 1024}},
        {"square", 800, 800, {0, 0, 800, 800}},
        {"landscape 16:9", 960, 540, {328, 0, 304, 540}},
        {"landscape, an odd band", 1001, 400, {388, 0, 225, 400}},
        {"a sliver", 50, 1, {24, 0, 1, 1}},
        {"nothing counts as a pixel", 0, 0, {0, 0, 1, 1}},
    };
    // In landscape the area is 9/16 of the height, rounded, at least one pixel wide and centred:
    // 960 × 540 gives 303.75, so 304 wide at (960 - 304) / 2 = 328.
    for (const Row& row : rows) {
        const ScreenArea area = Screen::PortraitArea(row.width, row.height);
        EXPECT_EQ(area.x, row.area.x) << row.what;
        EXPECT_EQ(area.y, row.area.y) << row.what;
        EXPECT_EQ(area.width, row.area.width) << row.what;
        EXPECT_EQ(area.height, row.area.height) << row.what;
    }
}

TEST(Screen, FittingToASurfaceKeepsTheSurfaceAndSettingASizeMakesItAllGameAgain) {
    Screen::FitToSurface(1920, 1080);
    EXPECT_EQ(Screen::SurfaceWidth(), 1920);
    EXPECT_EQ(Screen::SurfaceHeight(), 1080);
    EXPECT_EQ(Screen::Width(), 608);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_EQ(Screen::OriginX(), 656);
    EXPECT_EQ(Screen::OriginY(), 0);
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::OriginX(), 0);
    // The size is static and outlives this test, so later tests would otherwise start with 1920 ×
    // 1080.
    Screen::SetSize(540, 960);
}

} // namespace
