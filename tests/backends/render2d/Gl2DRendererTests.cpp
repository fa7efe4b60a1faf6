/*
 * Records commands in a Draw2D list, draws them through the GL renderer into an offscreen
 * framebuffer and checks the pixels read back. Tests fill the fixture's list and call Render,
 * which clears, draws and reads in one go. Render does not empty the list: a second call draws the
 * earlier commands again along with those added since, and some tests rely on this while others
 * call BeginFrame to start afresh. The renderer is made only once the GL context is known to be
 * valid, and goes before it.
 */
#include <gtest/gtest.h>

#include "platform/render2d/Draw2D.h"
#include "platform/render/gl/Gl2DRenderer.h"
#include "backends/render2d/GlTestContext.h"

#include <cstdlib>
#include <functional>

namespace platform {
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
constexpr Color BACKGROUND{0.1f, 0.2f, 0.3f, 1};
const Color32 BACKGROUND32 = BACKGROUND.ToColor32();

// Compares colour only, not alpha. The default tolerance absorbs rounding in blending and
// conversion: 127 passes for 128, 125 does not.
bool Near(Color32 a, Color32 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels of `frame` inside `area` (whole pixels, y up) for which `test` holds.
int CountPixels(const Texture& frame, Rect area, const std::function<bool(Color32)>& test) {
    int count = 0;
    // The upper bounds are exclusive, so an area at x 501 of width 39 covers columns 501 to 539,
    // the last of a 540 pixel frame.
    for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
        for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) count += test(frame.GetPixel(x, y));
    }
    return count;
}

bool IsBackground(Color32 c) { return Near(c, BACKGROUND32); }
bool IsBright(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }

// The member order matters: gl is declared first, so it is built before the renderer and destroyed
// after it.
class Gl2DRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip leaves SetUp at once and the test body does not run. TearDown still does, and
        // there resetting the empty pointer does nothing.
        if (!gl.Valid()) GTEST_SKIP() << "no GL context here: " << gl.Problem();
        renderer = std::make_unique<Gl2DRenderer>();
        draw.BeginFrame();
    }
    void TearDown() override { renderer.reset(); }

    // Draws the recorded list over the background and reads it back.
    std::unique_ptr<Texture> Render() {
        // Clearing each time keeps a test's second frame from blending over its first.
        gl.Clear(BACKGROUND);
        renderer->Draw(draw.List(), WIDTH, HEIGHT);
        return gl.ReadFrame();
    }

    testing_support::GlTestContext gl{WIDTH, HEIGHT};
    std::unique_ptr<Gl2DRenderer> renderer;
    Draw2D draw;
};

TEST_F(Gl2DRendererTest, RectsFillExactlyTheirPixels) {
    draw.FillRect({100, 100, 200, 100}, Color::Red());
    const auto frame = Render();
    struct Case {
        int x, y;
        bool inside;
    };
    // The rect covers columns 100 to 299 and rows 100 to 199, so these points are its first and
    // last pixels, its middle, and the nearest pixel beyond each side.
    const Case cases[] = {{100, 100, true}, {299, 199, true}, {200, 150, true}, {99, 150, false},
                          {300, 150, false}, {200, 99, false}, {200, 200, false}};
    for (const Case& c : cases) {
        const Color32 pixel = frame->GetPixel(c.x, c.y);
        EXPECT_TRUE(c.inside ? Near(pixel, {255, 0, 0, 255}) : IsBackground(pixel)) << c.x << ", " << c.y << " " << testing_support::ShowRgb(pixel);
    }
}

TEST_F(Gl2DRendererTest, AnAlphaGroupOfAHalfHalvesTheColour) {
    draw.FillRect({0, 0, 100, 100}, Color::Black());
    // The black square is recorded before the group, so it stays opaque and gives the white one a
    // known ground: half of 255 over 0 is about 128.
    draw.PushAlpha(0.5f);
    draw.FillRect({0, 0, 100, 100}, Color::White());
    draw.FillRect({200, 0, 100, 100}, {1, 0, 0, 1});
    draw.PopAlpha();
    const auto frame = Render();
    EXPECT_TRUE(Near(frame->GetPixel(50, 50), {128, 128, 128, 255})) << testing_support::ShowRgb(frame->GetPixel(50, 50));
    // Half red over the background: red is (255 + 26) / 2 = 140, while green and blue are half the
    // background's own, 51 / 2 = 25 for green.
    const Color32 expected{static_cast<uint8_t>((255 + BACKGROUND32.r) / 2), static_cast<uint8_t>(BACKGROUND32.g / 2),
                           static_cast<uint8_t>(BACKGROUND32.b / 2), 255};
    EXPECT_TRUE(Near(frame->GetPixel(250, 50), expected)) << testing_support::ShowRgb(frame->GetPixel(250, 50));
}

TEST_F(Gl2DRendererTest, RoundedRectsCutTheirCornersWithASoftEdge) {
    draw.FillRoundedRect({100, 500, 300, 120}, 40, Color::Blue());
    const auto frame = Render();
    const Color32 blue{0, 0, 255, 255};
    EXPECT_TRUE(Near(frame->GetPixel(250, 560), blue));
    EXPECT_TRUE(Near(frame->GetPixel(100, 560), blue)) << "middle of the left edge";
    EXPECT_TRUE(Near(frame->GetPixel(250, 619), blue)) << "middle of the top edge";
    // With radius 40 the corner's circle is centred at (140, 540). This pixel lies about 54 away
    // from it, well outside the arc.
    EXPECT_TRUE(IsBackground(frame->GetPixel(101, 501))) << "corner";
    EXPECT_TRUE(IsBackground(frame->GetPixel(398, 618))) << "corner";
    // Along the corner's diagonal, some pixel is part covered: the edge is antialiased.
    int partial = 0;
    // The arc crosses the diagonal 40 - 40 / 1.414, about 11.7 pixels in from the corner, so
    // twenty steps are enough to pass over it.
    for (int i = 0; i < 20; ++i) {
        const Color32 p = frame->GetPixel(100 + i, 500 + i);
        partial += !IsBackground(p) && !Near(p, blue);
    }
    EXPECT_GE(partial, 1);
}

TEST_F(Gl2DRendererTest, ClipsCutImagesAtTheirEdgesAndImagesAreUpright) {
    Texture checker(2, 2);
    checker.SetPixels(2, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
    checker.SetFilter(TextureFilter::Nearest);
    // Each texel covers 100 x 100 pixels of the image, and the clip from 50 to 149 keeps a 50
    // pixel square of each of the four. Scaling the image into the clip instead of cutting it
    // would change the colours' places at the edges checked below.
    draw.PushClip({50, 50, 100, 100});
    draw.DrawImage({0, 0, 200, 200}, checker);
    draw.PopClip();
    const auto frame = Render();
    EXPECT_TRUE(Near(frame->GetPixel(60, 60), {255, 0, 0, 255})) << "bottom-left texel at the bottom left";
    EXPECT_TRUE(Near(frame->GetPixel(140, 60), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(frame->GetPixel(60, 140), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(frame->GetPixel(50, 50), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(frame->GetPixel(149, 149), {255, 255, 255, 255}));
    // The first four points lie one pixel beyond each side of the clip, and the last is farther
    // out. The image itself covers them all, so only the clip can keep them clear.
    for (auto [x, y] : {std::pair{49, 100}, {150, 100}, {100, 49}, {100, 150}, {10, 10}}) {
        EXPECT_TRUE(IsBackground(frame->GetPixel(x, y))) << x << ", " << y;
    }
}

TEST_F(Gl2DRendererTest, UvBeyondOneRepeatsARepeatingTexture) {
    Texture stripes(2, 1);
    stripes.SetPixels(2, 1, {{255, 0, 0, 255}, {0, 0, 255, 255}});
    stripes.SetFilter(TextureFilter::Nearest);
    stripes.SetWrap(TextureWrap::Repeat);
    // The source rect runs u from 0.5 to 2.5 over 400 pixels, 100 pixels to a texel. Pixel 50 has
    // u 0.75, the blue half; pixel 150 has u 1.25, which wraps to 0.25, the red half.
    draw.DrawImage({0, 0, 400, 10}, stripes, {0.5f, 0, 2, 1});  // shifted by half a tile: blue, red, blue, red
    const auto frame = Render();
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_TRUE(Near(frame->GetPixel(50, 5), blue));
    EXPECT_TRUE(Near(frame->GetPixel(150, 5), red));
    EXPECT_TRUE(Near(frame->GetPixel(250, 5), blue));
    EXPECT_TRUE(Near(frame->GetPixel(350, 5), red));
}

TEST_F(Gl2DRendererTest, AChangedTextureIsUploadedAgain) {
    auto solid = Texture::Solid(Color::Red());
    draw.DrawImage({0, 0, 20, 20}, *solid);
    EXPECT_TRUE(Near(Render()->GetPixel(10, 10), {255, 0, 0, 255}));
    // The image is not recorded again, so the second frame turns green only if the renderer
    // notices the new pixels when it draws the same list.
    solid->SetPixel(0, 0, {0, 255, 0, 255});
    EXPECT_TRUE(Near(Render()->GetPixel(10, 10), {0, 255, 0, 255}));
}

TEST_F(Gl2DRendererTest, TextDrawsInsideItsBoxAndNothingOutsideTheClip) {
    const Rect box{20, 700, 500, 120};
    draw.DrawText("Lifespan", box, 80, Color::White(), {.bold = true, .align = TextStyle::HorizontalAlign::Center});
    auto frame = Render();
    EXPECT_GT(CountPixels(*frame, box, IsBright), 1000);
    EXPECT_EQ(CountPixels(*frame, {0, 0, WIDTH, box.yMin()}, IsBright), 0);
    EXPECT_EQ(CountPixels(*frame, {0, box.yMax(), WIDTH, HEIGHT - box.yMax()}, IsBright), 0);

    // Without a new frame the unclipped text would still be in the list and show to the right of
    // the clip.
    draw.BeginFrame();
    draw.PushClip({box.x, box.y, 250, box.height});
    draw.DrawText("Lifespan", box, 80, Color::White(), {.bold = true, .align = TextStyle::HorizontalAlign::Center});
    draw.PopClip();
    frame = Render();
    EXPECT_GT(CountPixels(*frame, {box.x, box.y, 250, box.height}, IsBright), 500);
    // The clip ends at x 270. Counting whatever differs from the background, not just bright
    // pixels, also catches faint glyph edges beyond it.
    EXPECT_EQ(CountPixels(*frame, {box.x + 250, 0, WIDTH - box.x - 250, HEIGHT}, [](Color32 c) { return !IsBackground(c); }), 0);
}

TEST_F(Gl2DRendererTest, OutlineAndShadowDarkenAroundTheGlyphs) {
    const Rect box{20, 400, 500, 120};
    // The background is about (26, 51, 77), so neither it nor its blend with white text passes as
    // dark. Only an outline or a shadow can.
    auto dark = [](Color32 c) { return c.r < 20 && c.g < 20 && c.b < 20; };
    struct Case {
        const char* what;
        TextStyle style;
        bool darkExpected;
    };
    const Case cases[] = {
        {"plain", {.bold = true}, false},
        {"outline", {.bold = true, .outlineWidth = 4, .outlineColor = Color::Black()}, true},
        {"shadow", {.bold = true, .shadowOffset = {4, -4}, .shadowColor = Color::Black()}, true},
    };
    for (const Case& c : cases) {
        draw.BeginFrame();
        draw.DrawText("Go", box, 100, Color::White(), c.style);
        const auto frame = Render();
        EXPECT_GT(CountPixels(*frame, box, IsBright), 1000) << c.what;
        // The comparison works both ways: plain text must have at most 200 dark pixels, the other
        // two styles more than 200.
        EXPECT_EQ(CountPixels(*frame, box, dark) > 200, c.darkExpected) << c.what;
    }
}

TEST_F(Gl2DRendererTest, OneDrawCallPerBatch) {
    for (int i = 0; i < 10; ++i) {
        draw.FillRoundedRect({20, 50.0f + i * 80, 300, 70}, 20, {0.9f, 0.5f, 0.1f, 1});
        draw.DrawText("Button", {20, 50.0f + i * 80, 300, 70}, 36, Color::White(), {.align = TextStyle::HorizontalAlign::Center});
    }
    Render();
    // Shapes and text alternate ten times, so one call means that switching between them does not
    // split the batch.
    EXPECT_EQ(renderer->LastDrawCalls(), 1);
    draw.PushClip({0, 0, 100, 100});
    draw.FillRect({0, 0, 50, 50}, Color::White());
    draw.PopClip();
    Render();
    // The ten buttons are still in the list and take one call again; the clipped rect needs a
    // second. The count covers the latest Draw alone, otherwise it would be 3.
    EXPECT_EQ(renderer->LastDrawCalls(), 2);
}

// A raised button: a darker base a few pixels below the face, and the label on the face.
void Button(Draw2D& draw, Rect face, Color color, std::string_view label, float sizePx) {
    const Color base{color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1};
    // The base goes first so that the face covers all but its lowest 8 rows. For a face starting
    // at y 330, rows 322 to 329 stay visible.
    draw.FillRoundedRect({face.x, face.y - 8, face.width, face.height}, 28, base);
    draw.FillRoundedRect(face, 28, color);
    draw.DrawText(label, face, sizePx, Color::White(),
                  {.bold = true, .align = TextStyle::HorizontalAlign::Center, .shadowOffset = {0, -3}, .shadowColor = {0, 0, 0, 0.45f}});
}

TEST_F(Gl2DRendererTest, AScreenOfTheGameLooksRight) {
    Texture sky(1, 2);
    sky.SetPixels(1, 2, {{250, 236, 214, 255}, {120, 190, 240, 255}});
    auto stars = Texture::SoftDot(24);
    stars->SetWrap(TextureWrap::Repeat);
    using H = TextStyle::HorizontalAlign;
    // The source rect spans v 0.25 to 0.75, from the centre of the lower texel to that of the
    // upper, so filtering can blend over the full height with no flat ends.
    draw.DrawImage({0, 0, WIDTH, HEIGHT}, sky, {0, 0.25f, 1, 0.5f});
    draw.DrawText("LIFESPAN", {0, 780, WIDTH, 120}, 96, Color::White(),
                  {.bold = true, .align = H::Center, .outlineWidth = 5, .outlineColor = {0.12f, 0.1f, 0.25f, 1},
                   .shadowOffset = {0, -6}, .shadowColor = {0, 0, 0, 0.35f}});
    draw.FillRoundedRect({330, 900, 190, 46}, 23, {0, 0, 0, 0.35f});
    draw.DrawText("\xE2\x97\x86 1250", {330, 900, 176, 46}, 34, {0.55f, 0.9f, 1, 1}, {.bold = true, .align = H::Right});
    draw.PushClip({40, 560, 460, 180});
    draw.FillRoundedRect({40, 560, 460, 180}, 30, {0.1f, 0.12f, 0.3f, 1});
    // The source size is the box divided by 40, which makes a tile 40 pixels wide and high: 11.5
    // across and 4.5 up. This needs the repeat wrap set above.
    draw.DrawImage({40, 560, 460, 180}, *stars, {0.3f, 0, 460 / 40.0f, 180 / 40.0f}, {1, 1, 0.8f, 0.8f});
    // A hex escape takes in every hex digit after it, so the literal must be split before the C,
    // or \xB0C would be read as one number.
    const char* longLine = "Best 312.5 m \xE2\x80\x93 23 \xC2\xB0" "C caf\xC3\xA9 M\xC3\xBC" "nchen, a very long line cut by the mask";
    // The box reaches x 960, far past the clip's right edge at 500, so the clip alone has to stop
    // the line.
    draw.DrawText(longLine, {60, 640, 900, 80}, 28, Color::White(), {.align = H::Left});
    draw.DrawText("Tap in the zone to launch!", {60, 580, 440, 50}, 20, {0.9f, 0.9f, 1, 1});
    draw.PopClip();
    Button(draw, {90, 330, 360, 150}, {0.98f, 0.55f, 0.15f, 1}, "START", 80);
    const char* labels[] = {"Ramp", "Speed", "Earnings"};
    const Color colours[] = {{0.3f, 0.75f, 0.35f, 1}, {0.25f, 0.55f, 0.95f, 1}, {0.85f, 0.35f, 0.7f, 1}};
    for (int i = 0; i < 3; ++i) Button(draw, {20.0f + i * 172, 90, 156, 120}, colours[i], labels[i], 30);
    draw.PushAlpha(0.5f);
    draw.DrawText("Level 7", {0, 20, WIDTH, 50}, 40, Color::White(), {.bold = true, .align = H::Center, .outlineWidth = 3});
    draw.PopAlpha();
    const auto frame = Render();
    // A failed write ends the test here, before the pixel checks.
    ASSERT_TRUE(testing_support::GlTestContext::WritePng(*frame, "/tmp/lifespan-draw2d.png"));

    EXPECT_TRUE(Near(frame->GetPixel(100, 400), Color{0.98f, 0.55f, 0.15f, 1}.ToColor32())) << "the start button's face";
    // The base is the face's colour times 0.6: 0.98 gives 0.588, 0.55 gives 0.33 and 0.15 gives
    // 0.09.
    EXPECT_TRUE(Near(frame->GetPixel(270, 326), Color{0.588f, 0.33f, 0.09f, 1}.ToColor32(), 3)) << "its base below the face";
    // The label's box starts at y 20. The two rows are compared with each other because the sky is
    // a gradient, which changes by less than one step over five rows.
    EXPECT_TRUE(Near(frame->GetPixel(270, 10), frame->GetPixel(270, 5))) << "sky only below the faded label";
    // The sky's blue is at most 240, so asking for more than 250 tells stray white text from the
    // sky.
    EXPECT_EQ(CountPixels(*frame, {501, 560, 39, 180}, [&](Color32 c) { return IsBright(c) && c.b > 250; }), 0)
        << "the long line stops at the mask";
    EXPECT_GT(CountPixels(*frame, {0, 780, WIDTH, 120}, IsBright), 3000) << "the title";
}

} // namespace
} // namespace platform
