// Renders the fixture view (tests/fixtures/ui/data, scene FixtureView: the shipped FixtureView and
// AnimatedButton templates) with the real GL backends at 1080 x 1920, where the canvas scale is 1,
// and checks the pixels that make the buttons read as buttons: the pressable one raised on its
// base with a white bold label, the refused one tinted and sunk half its depth, rounded corners.
#include "backends/render/GameRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using platform::Color32;
using testing_support::Picture;

// Template numbers, in pixels at this size: each button is 640 x 190 and centred across; the face
// is raised 26 above the base. The pressable button's root spans y 995..1185, the refused one's
// 695..885 (half sunk: face 708..872, base 695..872).
constexpr int LEFT = 220, RIGHT = 860;
constexpr int ACTIVE_BOTTOM = 995, ACTIVE_TOP = 1185, DEPTH = 26;
constexpr int REFUSED_BOTTOM = 695, REFUSED_TOP = 885;
const Color32 SKY = Color32::FromHex(0x8CCBF0FF);
const Color32 FACE = Color32::FromHex(0x56D364FF);
const Color32 BASE = Color32::FromHex(0x2F9A45FF);
const Color32 PANEL{180, 221, 245, 255};  // white at 35 % over the sky

::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 6) {
    const int dr = std::abs(actual.r - expected.r), dg = std::abs(actual.g - expected.g), db = std::abs(actual.b - expected.b);
    if (dr <= tolerance && dg <= tolerance && db <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << +actual.r << ", " << +actual.g << ", " << +actual.b << ") is not near ("
                                         << +expected.r << ", " << +expected.g << ", " << +expected.b << ")";
}

// The UI fixtures sit beside the render fixtures, whose folder the build passes in.
std::string UiFixtures() { return testing_support::RenderFixtures() + "/../ui/data"; }

class UiScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new testing_support::TempDir;
        const std::string file = folder->File("ui.png");
        run = new testing_support::GameRun(testing_support::RunGame("--assets " + UiFixtures() + " --scene FixtureView --frames 20 --size 1080x1920 --data-dir " +
                                                                    folder->Path() + " --screenshot " + file));
        picture = new Picture;
        loaded = picture->Load(file);
    }
    static void TearDownTestSuite() {
        delete picture;
        delete run;
        delete folder;
    }
    void SetUp() override {
        ASSERT_TRUE(loaded) << "no picture; status " << run->status << ": " << run->output;
    }

    // Pixels in the rows y0..y1 (inclusive) and columns LEFT+40..RIGHT-40 that pass `test`.
    static int Count(int y0, int y1, bool (*test)(Color32)) {
        int count = 0;
        for (int y = y0; y <= y1; ++y) {
            for (int x = LEFT + 40; x < RIGHT - 40; x += 2) count += test(picture->At(x, y));
        }
        return count;
    }

    static inline testing_support::TempDir* folder = nullptr;
    static inline testing_support::GameRun* run = nullptr;
    static inline Picture* picture = nullptr;
    static inline bool loaded = false;
};

bool White(Color32 c) { return c.r > 235 && c.g > 235 && c.b > 235; }
bool DarkGreen(Color32 c) { return c.g > c.r + 20 && c.g < 120 && c.r < 80; }

TEST_F(UiScreenshot, TheViewSitsOnTheSkyInsideItsPanel) {
    EXPECT_TRUE(Near(picture->At(10, 10), SKY));
    EXPECT_TRUE(Near(picture->At(1070, 1910), SKY));
    EXPECT_TRUE(Near(picture->At(540, 600), PANEL));
    EXPECT_GT(Count(1560, 1720, White), 200) << "the title";
}

TEST_F(UiScreenshot, ThePressableButtonIsRaisedOnItsBase) {
    EXPECT_TRUE(Near(picture->At(LEFT + 40, ACTIVE_BOTTOM + DEPTH + 20), FACE));
    EXPECT_TRUE(Near(picture->At(540, ACTIVE_BOTTOM + DEPTH / 2), BASE)) << "the base shows below the face";
    EXPECT_TRUE(Near(picture->At(540, ACTIVE_TOP - 20), FACE, 40)) << "the face reaches the top (under its shine)";
    EXPECT_TRUE(Near(picture->At(540, ACTIVE_TOP + 6), PANEL));
}

TEST_F(UiScreenshot, ItsLabelIsBoldWhiteWithADarkEdge) {
    const int white = Count(ACTIVE_BOTTOM + DEPTH + 30, ACTIVE_TOP - 30, White);
    const int edge = Count(ACTIVE_BOTTOM + DEPTH + 30, ACTIVE_TOP - 30, DarkGreen);
    EXPECT_GT(white, 800);
    EXPECT_GT(edge, 150);
}

TEST_F(UiScreenshot, TheRefusedButtonIsTintedAndSunkHalfItsDepth) {
    const Color32 face = picture->At(LEFT + 40, REFUSED_BOTTOM + DEPTH + 20);
    EXPECT_LT(face.g, FACE.g - 60) << "tinted darker";
    EXPECT_LT(face.g - face.r, FACE.g - FACE.r - 60) << "and greyer";
    EXPECT_TRUE(Near(picture->At(540, REFUSED_BOTTOM + 6), BASE)) << "the base shows half as much below the face";
    EXPECT_FALSE(Near(picture->At(540, REFUSED_BOTTOM + DEPTH / 2 + 6), BASE, 20)) << "the face has come down over it";
    EXPECT_TRUE(Near(picture->At(540, REFUSED_TOP - DEPTH / 2 + 6), PANEL)) << "the top has come down too";
    EXPECT_EQ(Count(REFUSED_BOTTOM + 40, REFUSED_TOP - 40, White), 0) << "the label is tinted as well";
}

TEST_F(UiScreenshot, CornersAreRounded) {
    EXPECT_TRUE(Near(picture->At(LEFT + 2, ACTIVE_TOP - 2), PANEL)) << "outside the face's corner";
    EXPECT_TRUE(Near(picture->At(LEFT + 2, ACTIVE_BOTTOM + 2), PANEL)) << "outside the base's corner";
    EXPECT_TRUE(Near(picture->At(LEFT + 2, (ACTIVE_BOTTOM + ACTIVE_TOP) / 2 + 20), FACE)) << "the straight side";
}

} // namespace
