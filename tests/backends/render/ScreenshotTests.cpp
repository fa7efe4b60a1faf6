// Renders the fixture scene tests/fixtures/render/data (scene LitCube) with the real GL backend
// and checks pixels that must hold: the sky in a corner, the cube's lit and shaded faces, the
// inset camera's own clear colour and sphere inside its rectangle, and no black anywhere.
#include "backends/render/GameRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using platform::Color32;
using testing_support::GameRun;
using testing_support::Picture;
using testing_support::RunGame;

namespace {

const Color32 SKY = Color32::FromHex(0x9FD3F2FF);    // the main camera's background
const Color32 INSET = Color32::FromHex(0xC9B8F0FF);  // the inset camera's background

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

class Screenshot : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        const ScreenSize size = GetParam();
        const std::string file = folder.File("shot.png");
        const std::string size_text = std::to_string(size.width) + "x" + std::to_string(size.height);
        run = RunGame("--assets " + testing_support::RenderFixtures() + "/data --scene LitCube --frames 3 --size " +
                      size_text + " --data-dir " + folder.Path() + " --screenshot " + file);
        loaded = picture.Load(file);
    }

    // A point relative to the screen's centre, in units of the screen's height (the camera's
    // field of view is vertical, so the scene keeps its place in these units at any shape).
    Color32 FromCentre(float x, float y) const {
        return picture.At(static_cast<int>(picture.Width() * 0.5f + x * picture.Height()),
                          static_cast<int>(picture.Height() * (0.5f + y)));
    }

    testing_support::TempDir folder;
    GameRun run;
    Picture picture;
    bool loaded = false;
};

TEST_P(Screenshot, ShowsTheLitCubeAgainstTheSky) {
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(loaded) << run.output;
    EXPECT_EQ(picture.Width(), GetParam().width);
    EXPECT_EQ(picture.Height(), GetParam().height);
    EXPECT_TRUE(Near(picture.At(4, picture.Height() - 5), SKY)) << "top-left corner";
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
    const int left = static_cast<int>(0.62f * picture.Width()), bottom = static_cast<int>(0.74f * picture.Height());
    const int width = static_cast<int>(0.34f * picture.Width()), height = static_cast<int>(0.22f * picture.Height());
    EXPECT_TRUE(Near(picture.At(left + 4, bottom + 4), INSET)) << "inside, by the lower-left corner";
    EXPECT_TRUE(Near(picture.At(left + width - 5, bottom + height - 5), INSET)) << "inside, by the upper-right corner";
    EXPECT_TRUE(Near(picture.At(left - 5, bottom + 4), SKY)) << "just left of the rect";
    EXPECT_TRUE(Near(picture.At(left + 4, bottom - 5), SKY)) << "just below the rect";
    const Color32 sphere = picture.At(left + width / 2, bottom + height / 2);
    EXPECT_TRUE(sphere.r > 180 && sphere.g > 160 && sphere.b < 150) << "the lemon sphere at the inset's centre: ("
                                                                     << +sphere.r << ", " << +sphere.g << ", " << +sphere.b << ")";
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
