// How many pixels a canvas unit covers on phones of several shapes, for each scaler mode, and the
// scaler's switching and bad data.
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// One row of the table: a screen, the scaler's settings and the pixels per canvas unit they should
// give. The ratios behind it are screen width / 1080 and screen height / 1920. Expand takes the
// smaller and Shrink the larger: at 1920 x 1080 they are 1.778 and 0.5625.
struct ScalerCase {
    const char* name;
    int width, height;  // screen pixels
    ScaleMode mode;
    ScreenMatchMode match;
    // Matters to the blend mode: 0 follows the width, 1 the height. Halfway at 540 x 1920 the
    // ratios are 0.5 and 1, whose logarithms average to that of √0.5 ≈ 0.7071, not to 0.75.
    float matchWidthOrHeight;
    float expectedFactor;
};

constexpr ScaleMode CONSTANT = ScaleMode::ConstantPixelSize;
constexpr ScaleMode WITH_SCREEN = ScaleMode::ScaleWithScreenSize;
constexpr ScreenMatchMode BLEND = ScreenMatchMode::MatchWidthOrHeight;

// Reference 1080 x 1920 for the screen-size modes; a constant scaler is set to 2.
const ScalerCase SCALER_CASES[] = {
    {"constant on a small phone", 540, 960, CONSTANT, BLEND, 0, 2},
    {"constant on a large phone", 1440, 3120, CONSTANT, BLEND, 0, 2},
    {"width, half-size phone", 540, 960, WITH_SCREEN, BLEND, 0, 0.5f},
    {"width, tall phone", 1080, 2340, WITH_SCREEN, BLEND, 0, 1},
    {"width, wide tablet", 1536, 2048, WITH_SCREEN, BLEND, 0, 1536.0f / 1080},
    {"height, tall phone", 1080, 2340, WITH_SCREEN, BLEND, 1, 2340.0f / 1920},
    {"height, wide tablet", 1536, 2048, WITH_SCREEN, BLEND, 1, 2048.0f / 1920},
    {"halfway blends in log space", 540, 1920, WITH_SCREEN, BLEND, 0.5f, 0.70710678f},
    {"expand, tall phone keeps the width", 1080, 2340, WITH_SCREEN, ScreenMatchMode::Expand, 0, 1},
    {"expand, landscape keeps the height", 1920, 1080, WITH_SCREEN, ScreenMatchMode::Expand, 0, 1080.0f / 1920},
    {"expand, exact reference", 1080, 1920, WITH_SCREEN, ScreenMatchMode::Expand, 0, 1},
    {"shrink, landscape covers the width", 1920, 1080, WITH_SCREEN, ScreenMatchMode::Shrink, 0, 1920.0f / 1080},
    {"shrink, tall phone", 1080, 2340, WITH_SCREEN, ScreenMatchMode::Shrink, 0, 2340.0f / 1920},
};

class CanvasScalerTest : public ::testing::Test {
protected:
    // The references are bound in the order the members are declared: ui makes the canvas object,
    // and the canvas and scaler are then taken from it.
    CanvasScalerTest() : canvasObject(ui.Canvas("Canvas")), canvas(*canvasObject.GetComponent<Canvas>()),
                         scaler(*canvasObject.AddComponent<CanvasScaler>()) {
        scaler.referenceResolution = {1080, 1920};
        scaler.scaleFactor = 2;
    }

    ui_test::UiWorld ui;
    SceneObject& canvasObject;
    Canvas& canvas;
    CanvasScaler& scaler;
};

TEST_F(CanvasScalerTest, ModesScaleTheCanvasOnScreensOfEveryShape) {
    for (const ScalerCase& c : SCALER_CASES) {
        // The size is set through a static call rather than on the fixture, so each test sets its
        // own before it first asks for a factor.
        Screen::SetSize(c.width, c.height);
        // One scaler serves all rows, so a row sets every field that differs between them and
        // inherits nothing from the row before.
        scaler.uiScaleMode = c.mode;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        EXPECT_NEAR(canvas.ScaleFactor(), c.expectedFactor, 1e-4f) << c.name;
        // The root keeps the screen's shape in canvas units.
        const Rect root = canvas.RootRect();
        // For example 1536 x 2048 following the width: the factor is 1.4222 and the root 1080 x
        // 1440 units, which multiplies back to the screen's pixels.
        EXPECT_NEAR(root.width * c.expectedFactor, c.width, 0.01f) << c.name;
        EXPECT_NEAR(root.height * c.expectedFactor, c.height, 0.01f) << c.name;
    }
}

// The factor is kept between asks: each change of one thing it depends on must show at the next.
TEST_F(CanvasScalerTest, EachChangeOfScreenOrSettingsShowsAtTheNextAsk) {
    Screen::SetSize(540, 960);
    scaler.uiScaleMode = WITH_SCREEN;
    scaler.matchWidthOrHeight = 0.5f;
    // Both ratios are 0.5 here, so the blend gives 0.5 whatever its weight.
    EXPECT_NEAR(canvas.ScaleFactor(), 0.5f, 1e-4f);
    // The changes pile up on one scaler, so their order matters. The ratios go from 0.5 and 0.5 to
    // 0.25 and 0.25 with the larger reference, then to 0.5 and 1 with the larger screen; the last
    // three rows pick from that pair.
    const struct {
        const char* change;
        void (*apply)(CanvasScaler&);
        float expectedFactor;
    } changes[] = {
        {"a larger reference", [](CanvasScaler& s) { s.referenceResolution = {2160, 3840}; }, 0.25f},
        {"a larger screen", [](CanvasScaler&) { Screen::SetSize(1080, 3840); }, 0.70710678f},
        {"following the height", [](CanvasScaler& s) { s.matchWidthOrHeight = 1; }, 1},
        {"expanding to show all", [](CanvasScaler& s) { s.screenMatchMode = ScreenMatchMode::Expand; }, 0.5f},
        {"shrinking to cover", [](CanvasScaler& s) { s.screenMatchMode = ScreenMatchMode::Shrink; }, 1},
    };
    for (const auto& c : changes) {
        c.apply(scaler);
        EXPECT_NEAR(canvas.ScaleFactor(), c.expectedFactor, 1e-4f) << c.change;
    }
}

TEST_F(CanvasScalerTest, ExpandKeepsTheWholeReferenceAreaOnScreen) {
    scaler.uiScaleMode = WITH_SCREEN;
    scaler.screenMatchMode = ScreenMatchMode::Expand;
    // The first element names its type, which settles the type of the list; the bare braces after
    // it convert to that pair.
    for (auto [width, height] : {std::pair{1080, 2340}, {1920, 1080}, {720, 1280}, {1536, 2048}}) {
        Screen::SetSize(width, height);
        const Rect root = canvas.RootRect();
        EXPECT_GE(root.width, 1080 - 0.01f) << width << "x" << height;
        EXPECT_GE(root.height, 1920 - 0.01f) << width << "x" << height;
        // One side has to fit exactly. Without this a factor that is too small would pass, since
        // it makes the root larger than the reference both ways.
        EXPECT_TRUE(std::abs(root.width - 1080) < 0.01f || std::abs(root.height - 1920) < 0.01f) << width << "x" << height;
    }
}

TEST_F(CanvasScalerTest, SwitchingOffAndOnAppliesAtOnce) {
    Screen::SetSize(540, 960);
    scaler.uiScaleMode = WITH_SCREEN;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    scaler.SetEnabled(false);
    // With the scaler off the canvas goes back to 1, not to the fixture's scaleFactor of 2.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1);
    // Set while the scaler is off: the new values have to count as soon as it is enabled.
    scaler.screenMatchMode = ScreenMatchMode::Expand;
    scaler.referenceResolution = {640, 1136};
    scaler.SetEnabled(true);
    // The ratios are 0.84375 and about 0.84507, so the width decides and the root is 640 units
    // wide and about 1137.8 high.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), std::min(540.0f / 640, 960.0f / 1136));
    EXPECT_TRUE(ui_test::RectNear(canvas.RootRect(), {0, 0, 640, 960 / (540.0f / 640)}, 0.01f));
}

TEST_F(CanvasScalerTest, AFactorThatIsNotPositiveFallsBackToOneWithOneMessage) {
    testing_support::LogCapture log;
    Screen::SetSize(540, 960);
    scaler.scaleFactor = 0;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1);
    scaler.uiScaleMode = WITH_SCREEN;
    // A zero reference gives no usable ratio. This second bad setting also falls back to 1 but
    // adds no second warning.
    scaler.referenceResolution = {0, 0};
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.All();
    EXPECT_TRUE(log.Contains("CanvasScaler on \"Canvas\"")) << log.All();
}

} // namespace
