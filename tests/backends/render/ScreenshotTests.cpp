// Renders the fixture scene tests/fixtures/render/data (scene LitCube) with the real GL backend
// and checks pixels that must hold: the sky in a corner, the cube's lit and shaded faces, the
// inset camera's own clear colour and sphere inside its rectangle, the UI's title over the
// scene, and no black anywhere. A landscape window shows the scene in the portrait game area at
// its centre, with bands at the sides.
#include "backends/render/GameRun.h"
#include "platform/render/Screen.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

using platform::Color32;
using testing_support::GameRun;
using testing_support::Picture;
using testing_support::RunGame;

namespace {

const Color32 SKY = Color32::FromHex(0x9FD3F2FF);    // the main camera's background
const Color32 INSET = Color32::FromHex(0xC9B8F0FF);  // the inset camera's background
const Color32 BAND{115, 128, 148, 255};              // beside the game area: the empty screen's blue-grey

::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2) {
    const int dr = std::abs(actual.r - expected.r), dg = std::abs(actual.g - expected.g), db = std::abs(actual.b - expected.b);
    if (dr <= tolerance && dg <= tolerance && db <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << +actual.r << ", " << +actual.g << ", " << +actual.b << ") is not near ("
                                         << +expected.r << ", " << +expected.g << ", " << +expected.b << ")";
}

int Luma(Color32 c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }

// The cube is coral: red over green over blue, whatever the light does to it.
::testing::AssertionResult Coral(Color32 c) {
    if (c.r > c.g + 30 && c.g > c.b && c.r > 120) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << +c.r << ", " << +c.g << ", " << +c.b << ") is not the cube's coral";
}

struct ScreenSize {
    int width, height;
};

// Shown as WxH where GoogleTest lists the cases.
void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

// One run of the game per screen size, shared by the tests of that size.
struct Shot {
    testing_support::TempDir folder;
    GameRun run;
    Picture picture;
    bool loaded = false;
};

const Shot& ShotAt(ScreenSize size) {
    static std::map<std::pair<int, int>, std::unique_ptr<Shot>> shots;
    std::unique_ptr<Shot>& shot = shots[{size.width, size.height}];
    if (shot) return *shot;
    shot = std::make_unique<Shot>();
    const std::string file = shot->folder.File("shot.png");
    const std::string sizeText = std::to_string(size.width) + "x" + std::to_string(size.height);
    shot->run = RunGame("--assets " + testing_support::RenderFixtures() + "/data --scene LitCube --frames 3 --size " +
                        sizeText + " --data-dir " + shot->folder.Path() + " --screenshot " + file);
    shot->loaded = shot->picture.Load(file);
    return *shot;
}

class Screenshot : public ::testing::TestWithParam<ScreenSize> {
protected:
    const Shot& shot = ShotAt(GetParam());
    const GameRun& run = shot.run;
    const Picture& picture = shot.picture;
    const bool loaded = shot.loaded;
    const platform::ScreenArea area = platform::Screen::PortraitArea(GetParam().width, GetParam().height);

    // A point relative to the screen's centre, in units of the screen's height (the camera's
    // field of view is vertical, so the scene keeps its place in these units at any shape).
    Color32 FromCentre(float x, float y) const {
        return picture.At(static_cast<int>(picture.Width() * 0.5f + x * picture.Height()),
                          static_cast<int>(picture.Height() * (0.5f + y)));
    }

    // Pixels in rows [bottom, top) that pass the test.
    template <class Test>
    int CountInRows(int bottom, int top, Test test) const {
        int count = 0;
        for (int y = bottom; y < top; ++y) {
            for (int x = 0; x < picture.Width(); ++x) count += test(picture.At(x, y)) ? 1 : 0;
        }
        return count;
    }
};

TEST_P(Screenshot, ShowsTheLitCubeAgainstTheSky) {
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(loaded) << run.output;
    EXPECT_EQ(picture.Width(), GetParam().width);
    EXPECT_EQ(picture.Height(), GetParam().height);
    EXPECT_TRUE(Near(picture.At(area.x + 4, picture.Height() - 5), SKY)) << "top-left corner of the game area";
    if (area.x > 0) {
        EXPECT_TRUE(Near(picture.At(area.x / 2, picture.Height() / 2), BAND)) << "the left band";
        EXPECT_TRUE(Near(picture.At(picture.Width() - 1 - area.x / 2, picture.Height() / 2), BAND)) << "the right band";
    }
    const Color32 lit = FromCentre(-0.12f, 0), shaded = FromCentre(0.12f, 0), top = FromCentre(-0.02f, 0.119f);
    EXPECT_TRUE(Coral(lit)) << "the front face, turned to the light";
    EXPECT_TRUE(Coral(shaded)) << "the right face, turned away";
    EXPECT_TRUE(Coral(top)) << "the top face";
    EXPECT_LT(Luma(shaded), Luma(lit) * 0.8) << "the shaded face is clearly darker";
    // Culling the wrong faces would show the inside of the bottom face here, lit only from below.
    EXPECT_LT(Luma(shaded), Luma(top) * 0.8) << "the top face is lit from above";
}

TEST_P(Screenshot, InsetCameraShowsItsOwnPictureInItsRect) {
    ASSERT_TRUE(loaded) << run.output;
    const int left = area.x + static_cast<int>(0.62f * area.width), bottom = static_cast<int>(0.74f * picture.Height());
    const int width = static_cast<int>(0.34f * area.width), height = static_cast<int>(0.22f * picture.Height());
    EXPECT_TRUE(Near(picture.At(left + 4, bottom + 4), INSET)) << "inside, by the lower-left corner";
    EXPECT_TRUE(Near(picture.At(left + width - 5, bottom + height - 5), INSET)) << "inside, by the upper-right corner";
    EXPECT_TRUE(Near(picture.At(left - 5, bottom + 4), SKY)) << "just left of the rect";
    EXPECT_TRUE(Near(picture.At(left + 4, bottom - 5), SKY)) << "just below the rect";
    const Color32 sphere = picture.At(left + width / 2, bottom + height / 2);
    EXPECT_TRUE(sphere.r > 180 && sphere.g > 160 && sphere.b < 150) << "the lemon sphere at the inset's centre: ("
                                                                     << +sphere.r << ", " << +sphere.g << ", " << +sphere.b << ")";
}

// The title is white bold text with a dark blue outline, 40 to 140 pixels above the bottom edge.
TEST_P(Screenshot, TitleLabelIsDrawnOverTheScene) {
    ASSERT_TRUE(loaded) << run.output;
    auto white = [](Color32 c) { return c.r >= 235 && c.g >= 235 && c.b >= 235; };
    auto outline = [](Color32 c) { return c.b > c.r + 30 && Luma(c) < 120; };
    EXPECT_GT(CountInRows(40, 140, white), 2000) << "the letters";
    EXPECT_GT(CountInRows(40, 140, outline), 300) << "their outline";
    EXPECT_EQ(CountInRows(150, 250, white), 0) << "nothing white above the label";
}

TEST_P(Screenshot, HasNoBlackAnywhere) {
    ASSERT_TRUE(loaded) << run.output;
    int darkest = 255;
    for (int y = 0; y < picture.Height(); y += 2) {
        for (int x = 0; x < picture.Width(); x += 2) darkest = std::min(darkest, Luma(picture.At(x, y)));
    }
    EXPECT_GT(darkest, 50);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Screenshot,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{720, 1280}, ScreenSize{960, 540}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
