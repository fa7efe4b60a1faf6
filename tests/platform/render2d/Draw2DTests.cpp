/*
 * Checks the recording side of 2D drawing, before any vertices exist. Draw calls append commands
 * to the list of the current frame, each holding the clip, alpha and turn in force when it was
 * made. Those come from push and pop stacks that should be balanced by the next BeginFrame, which
 * empties the list and resets them. Draws that cannot show are dropped while recording.
 * Draw2DRecorder takes a finished list and keeps it for tests to search after the next frame has
 * begun.
 */
#include <gtest/gtest.h>

#include "platform/render2d/Draw2D.h"
#include "platform/render2d/Draw2DRecorder.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

// Compares field by field with EXPECT_FLOAT_EQ, which allows for rounding in computed rects where
// == would not.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

TEST(Draw2D, RecordsEachDrawInOrderWithWhatItNeeds) {
    Draw2D draw;
    Texture stars(4, 4);
    draw.BeginFrame();
    draw.FillRect({1, 2, 3, 4}, Color::Red());
    draw.FillRoundedRect({0, 0, 200, 80}, 24, Color::Blue());
    draw.DrawImage({10, 10, 64, 64}, stars, {0.25f, 0, 2, 2}, Color::Green());
    draw.DrawText("Play \xE2\x97\x86", {0, 0, 300, 100}, 48, Color::White(),
                  {.bold = true, .align = TextStyle::HorizontalAlign::Center, .outlineWidth = 3});
    const auto& commands = draw.List().Commands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, Draw2DKind::Rect);
    EXPECT_EQ(commands[0].color, Color::Red());
    EXPECT_EQ(commands[1].kind, Draw2DKind::RoundedRect);
    EXPECT_FLOAT_EQ(commands[1].radius, 24);
    EXPECT_EQ(commands[2].kind, Draw2DKind::Image);
    // The command refers to the caller's texture rather than a copy of it, so the addresses have
    // to match.
    EXPECT_EQ(commands[2].texture.Get(), &stars);
    EXPECT_EQ(commands[2].uv, (Rect{0.25f, 0, 2, 2}));
    EXPECT_EQ(commands[3].kind, Draw2DKind::Text);
    // The text is kept by the list and looked up through the command; bytes outside ASCII come
    // back unchanged.
    EXPECT_EQ(draw.List().TextOf(commands[3]), "Play \xE2\x97\x86");
    EXPECT_FLOAT_EQ(commands[3].sizePx, 48);
    EXPECT_TRUE(commands[3].style.bold);
    EXPECT_FLOAT_EQ(commands[3].style.outlineWidth, 3);
    for (const Draw2DCommand& c : commands) EXPECT_FALSE(c.clipped);
    // Asking for the text of a command that has none is allowed and gives an empty string.
    EXPECT_EQ(draw.List().TextOf(commands[0]), "");
}

TEST(Draw2D, BeginFrameStartsAnEmptyListAndKeepsItsStorage) {
    Draw2D draw;
    auto frame = [&] {
        draw.BeginFrame();
        for (int i = 0; i < 20; ++i) draw.DrawText("label " + std::to_string(i), {0, 0, 100, 20}, 20, Color::White());
        draw.FillRect({0, 0, 5, 5}, Color::White());
    };
    frame();
    // The address of the first command stands for the storage: if the second, equal frame had to
    // allocate anew, it would most likely change.
    const Draw2DCommand* first = draw.List().Commands().data();
    frame();
    EXPECT_EQ(draw.List().Commands().data(), first);
    EXPECT_EQ(draw.List().Commands().size(), 21u);
    // Labels 0 to 19 come first and the rect last, so index 19 is the final label. Reading it back
    // shows that the second frame's text is found in the reused storage.
    EXPECT_EQ(draw.List().TextOf(draw.List().Commands()[19]), "label 19");
    draw.BeginFrame();
    EXPECT_TRUE(draw.List().Commands().empty());
    EXPECT_EQ(draw.List().FindText("label 3"), nullptr);
}

TEST(Draw2D, NestedClipsIntersectAndPopRestoresTheOuterOne) {
    Draw2D draw;
    draw.BeginFrame();
    draw.PushClip({0, 0, 100, 100});
    draw.FillRect({10, 10, 10, 10}, Color::White());
    draw.PushClip({50, -20, 100, 100});
    draw.FillRect({60, 10, 10, 10}, Color::White());
    // The inner clip spans x 50 to 150 and y -20 to 80. Cut by the outer 0 to 100 both ways, that
    // leaves x 50 to 100 and y 0 to 80.
    ExpectRect(draw.CurrentClip(), {50, 0, 50, 80});
    draw.PopClip();
    draw.FillRect({20, 20, 10, 10}, Color::White());
    draw.PopClip();
    draw.FillRect({30, 30, 10, 10}, Color::White());
    EXPECT_FALSE(draw.Clipped());
    const auto& c = draw.List().Commands();
    ASSERT_EQ(c.size(), 4u);
    ExpectRect(c[0].clip, {0, 0, 100, 100});
    ExpectRect(c[1].clip, {50, 0, 50, 80});
    ExpectRect(c[2].clip, {0, 0, 100, 100});
    EXPECT_TRUE(c[0].clipped && c[1].clipped && c[2].clipped);
    EXPECT_FALSE(c[3].clipped);
}

TEST(Draw2D, DrawsThatCannotShowAreNotRecorded) {
    Texture texture(1, 1);
    struct Case {
        const char* what;
        Rect clip;
        float alpha;
        Color color;
        Rect rect;
        // A text survives a box that is empty or outside the clip, which is why those cases keep
        // 1. An empty clip, zero alpha or a clear colour drops all three draws.
        size_t kept;  // of a rect, an image and a text
    };
    const Case cases[] = {
        {"inside", {0, 0, 100, 100}, 1, Color::White(), {10, 10, 10, 10}, 3},
        {"outside the clip", {0, 0, 100, 100}, 1, Color::White(), {200, 10, 10, 10}, 1},  // text may spill out of its box
        {"touching the clip", {0, 0, 100, 100}, 1, Color::White(), {100, 0, 10, 10}, 1},
        {"empty clip", {0, 0, 0, 100}, 1, Color::White(), {10, 10, 10, 10}, 0},
        {"clips that do not meet", {500, 500, 10, 10}, 1, Color::White(), {500, 500, 5, 5}, 0},
        {"faded group", {0, 0, 100, 100}, 0, Color::White(), {10, 10, 10, 10}, 0},
        {"clear colour", {0, 0, 100, 100}, 1, Color::Clear(), {10, 10, 10, 10}, 0},
        {"no area", {0, 0, 100, 100}, 1, Color::White(), {10, 10, 0, 10}, 1},
    };
    Draw2D draw;
    for (const Case& c : cases) {
        draw.BeginFrame();
        // A fixed outer clip lies beneath each case's own, so that "clips that do not meet" has an
        // empty intersection to test.
        draw.PushClip({0, 0, 100, 100});
        draw.PushClip(c.clip);
        draw.PushAlpha(c.alpha);
        draw.FillRect(c.rect, c.color);
        draw.DrawImage(c.rect, texture, {0, 0, 1, 1}, c.color);
        draw.DrawText("x", c.rect, 20, c.color);
        EXPECT_EQ(draw.List().Commands().size(), c.kept) << c.what;
        // The pops have to match the pushes, since the same Draw2D serves the next case and its
        // BeginFrame would report what was left open.
        draw.PopAlpha();
        draw.PopClip();
        draw.PopClip();
    }
}

TEST(Draw2D, AlphaGroupsMultiplyAndPopRestores) {
    Draw2D draw;
    draw.BeginFrame();
    draw.PushAlpha(0.5f);
    draw.PushAlpha(0.5f);
    EXPECT_FLOAT_EQ(draw.CurrentAlpha(), 0.25f);
    draw.DrawText("fade", {0, 0, 100, 40}, 30, {1, 1, 1, 0.8f},
                  {.outlineWidth = 2, .outlineColor = {0, 0, 0, 1}, .shadowOffset = {2, -2}, .shadowColor = {0, 0, 0, 0.4f}});
    draw.PopAlpha();
    draw.FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
    draw.PushAlpha(3);  // clamped to 1
    draw.FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
    draw.PopAlpha();
    draw.PopAlpha();
    draw.FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
    const auto& c = draw.List().Commands();
    ASSERT_EQ(c.size(), 4u);
    // The groups give 0.5 × 0.5 = 0.25, which scales each colour of the text by itself: 0.8
    // becomes 0.2, the outline's 1 becomes 0.25 and the shadow's 0.4 becomes 0.1.
    EXPECT_FLOAT_EQ(c[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(c[0].style.outlineColor.a, 0.25f);
    EXPECT_FLOAT_EQ(c[0].style.shadowColor.a, 0.1f);
    // Only alpha is scaled here; red stays 1, as premultiplying is left to the mesh.
    EXPECT_FLOAT_EQ(c[0].color.r, 1);
    EXPECT_FLOAT_EQ(c[1].color.a, 0.5f);
    // Pushing 3 counts as 1, so the outer group's 0.5 remains. Unclamped it would have given 1.5.
    EXPECT_FLOAT_EQ(c[2].color.a, 0.5f);
    EXPECT_FLOAT_EQ(c[3].color.a, 1);
}

TEST(Draw2D, UnbalancedPushesAndPopsAreReportedAndSurvived) {
    testing_support::LogCapture log;
    Draw2D draw;
    draw.BeginFrame();
    draw.PopClip();
    draw.PopAlpha();
    draw.PopTurn();
    // Each pop without a push logs one line and otherwise does nothing.
    EXPECT_EQ(log.lines.size(), 3u);
    draw.PushClip({0, 0, 10, 10});
    draw.PushAlpha(0.5f);
    draw.PushTurn(30);
    draw.PushTurn(60);
    draw.BeginFrame();
    // However many pushes are left open, BeginFrame adds a single line that counts them by kind,
    // then drops them so that they do not leak into the new frame.
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_TRUE(log.Contains("1 PushClip, 1 PushAlpha and 2 PushTurn")) << log.All();
    draw.FillRect({0, 0, 10, 10}, Color::White());
    EXPECT_EQ(draw.List().Commands().at(0).turn, 0) << "a new frame starts upright";
    EXPECT_FALSE(draw.Clipped());
    EXPECT_FLOAT_EQ(draw.CurrentAlpha(), 1);
}

TEST(Draw2D, TheCornerRadiusNeverExceedsHalfTheShortSide) {
    Draw2D draw;
    draw.BeginFrame();
    draw.FillRoundedRect({0, 0, 200, 60}, 100, Color::White());
    draw.FillRoundedRect({0, 0, 200, 60}, -4, Color::White());
    // Half of the short side, 60, is 30, so 100 is cut to that; a negative radius becomes 0.
    EXPECT_FLOAT_EQ(draw.List().Commands()[0].radius, 30);
    EXPECT_FLOAT_EQ(draw.List().Commands()[1].radius, 0);
}

TEST(Draw2DRecorder, KeepsTheLastFrameForTests) {
    Draw2D draw;
    Draw2DRecorder recorder;
    draw.BeginFrame();
    draw.PushClip({0, 0, 50, 50});
    draw.DrawText("Best: 120 m", {0, 0, 200, 40}, 30, Color::White());
    draw.PopClip();
    recorder.Draw(draw.List(), 540, 960);
    // Restarting the frame clears the list that was handed over, so the label can be found below
    // only if the recorder holds a copy of its own.
    draw.BeginFrame();
    draw.FillRect({0, 0, 10, 10}, Color::White());
    EXPECT_EQ(recorder.Frames(), 1);
    EXPECT_EQ(recorder.ScreenWidth(), 540);
    EXPECT_EQ(recorder.ScreenHeight(), 960);
    const Draw2DCommand* label = recorder.Last().FindText("Best: 120 m");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->clipped);
    EXPECT_EQ(recorder.Last().Count(Draw2DKind::Text), 1);
    EXPECT_EQ(recorder.Last().Count(Draw2DKind::Rect), 0);
    recorder.Draw(draw.List(), 540, 960);
    // A second Draw replaces the kept frame rather than adding to it.
    EXPECT_EQ(recorder.Last().FindText("Best: 120 m"), nullptr);
    EXPECT_EQ(recorder.Last().Count(Draw2DKind::Rect), 1);
}

} // namespace
} // namespace platform
