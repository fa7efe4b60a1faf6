#include <gtest/gtest.h>

#include "platform/render2d/Draw2D.h"
#include "platform/render2d/Draw2DMesh.h"

#include <memory>

namespace platform {
namespace {

class Draw2DMeshTest : public ::testing::Test {
protected:
    Draw2DMeshTest() { draw.BeginFrame(); }
    const std::vector<Draw2DBatch>& Build() {
        mesh.Build(draw.List());
        return mesh.Batches();
    }
    Draw2D draw;
    Draw2DMesh mesh{FontSet::Shared()};
    Texture red{2, 2, {255, 0, 0, 255}};
    Texture blue{2, 2, {0, 0, 255, 255}};
};

TEST_F(Draw2DMeshTest, ConsecutiveDrawsSharingTextureAndClipFormOneBatch) {
    draw.FillRoundedRect({0, 0, 200, 80}, 20, Color::White());
    draw.DrawText("Play", {0, 0, 200, 80}, 40, Color::White());
    draw.FillRect({0, 0, 10, 10}, Color::Black());
    draw.DrawText("Shop", {0, 100, 200, 80}, 40, Color::White());
    const auto& batches = Build();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].texture, FontSet::Shared().Get(false).Atlas());
    EXPECT_EQ(batches[0].quadCount, 2u + 8u);
    EXPECT_EQ(mesh.Vertices().size(), 4u * batches[0].quadCount);
}

TEST_F(Draw2DMeshTest, ATextureOrClipChangeStartsANewBatch) {
    draw.DrawImage({0, 0, 10, 10}, red);
    draw.DrawImage({10, 0, 10, 10}, red);
    draw.DrawImage({20, 0, 10, 10}, blue);
    draw.PushClip({0, 0, 100, 100});
    draw.DrawImage({30, 0, 10, 10}, blue);
    draw.FillRect({40, 0, 10, 10}, Color::Green());
    draw.PopClip();
    draw.FillRect({50, 0, 10, 10}, Color::Green());
    draw.DrawText("A", {0, 0, 100, 50}, 30, Color::White(), {.bold = true});
    draw.DrawText("A", {0, 0, 100, 50}, 30, Color::White());
    const auto& b = Build();
    ASSERT_EQ(b.size(), 5u);
    // The unclipped green rect opens a batch that the bold text then joins with its atlas.
    const Texture* expected[] = {&red, &blue, &blue, FontSet::Shared().Get(true).Atlas(), FontSet::Shared().Get(false).Atlas()};
    const uint32_t quads[] = {2, 1, 2, 2, 1};
    uint32_t first = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        EXPECT_EQ(b[i].texture, expected[i]) << i;
        EXPECT_EQ(b[i].quadCount, quads[i]) << i;
        EXPECT_EQ(b[i].firstQuad, first) << i;
        EXPECT_EQ(b[i].clipped, i == 2) << i;
        first += b[i].quadCount;
    }
    EXPECT_EQ(b[2].clip, (Rect{0, 0, 100, 100}));
}

TEST_F(Draw2DMeshTest, ShapesAloneNeedNoTexture) {
    draw.FillRect({0, 0, 10, 10}, Color::White());
    draw.FillRoundedRect({0, 20, 10, 10}, 3, Color::White());
    const auto& b = Build();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].texture, nullptr);
    EXPECT_EQ(b[0].quadCount, 2u);
}

TEST_F(Draw2DMeshTest, OutlineAndShadowAddAPassEachBeneathTheFill) {
    const TextStyle plain{};
    const TextStyle dressed{.outlineWidth = 4, .outlineColor = Color::Black(), .shadowOffset = {3, -3}, .shadowColor = {0, 0, 0, 0.5f}};
    draw.DrawText("Hi!", {0, 0, 300, 80}, 60, Color::White(), plain);
    const size_t plainQuads = Build()[0].quadCount;
    ASSERT_EQ(plainQuads, 3u);
    draw.BeginFrame();
    draw.DrawText("Hi!", {0, 0, 300, 80}, 60, Color::White(), dressed);
    ASSERT_EQ(Build()[0].quadCount, 3 * plainQuads);
    const auto& v = mesh.Vertices();
    const Draw2DVertex& shadow = v[0];
    const Draw2DVertex& outline = v[4 * plainQuads];
    const Draw2DVertex& fill = v[8 * plainQuads];
    EXPECT_FLOAT_EQ(shadow.x - fill.x, 3);
    EXPECT_FLOAT_EQ(shadow.y - fill.y, -3);
    EXPECT_FLOAT_EQ(shadow.a, 0.5f);
    EXPECT_FLOAT_EQ(outline.x, fill.x);
    EXPECT_EQ(outline.r, 0);
    EXPECT_EQ(fill.r, 1);
    EXPECT_EQ(fill.mode, Draw2DMesh::GLYPH);
    // The outline's edge lies 4 px outside the glyph's: at 60 px per em that is 4 × 48 / 60 atlas pixels.
    const float expectedDrop = 4 * (Font::ATLAS_EM / 60) * Font::SDF_PER_PIXEL / 255;
    EXPECT_NEAR(fill.p0 - outline.p0, expectedDrop, 1e-5f);
    EXPECT_FLOAT_EQ(fill.p0, Font::SDF_ON_EDGE / 255.0f);
    EXPECT_FLOAT_EQ(shadow.p0, outline.p0);
}

TEST_F(Draw2DMeshTest, ColoursArePremultipliedAndShapesCarryTheirOwnGeometry) {
    draw.FillRoundedRect({100, 200, 60, 40}, 12, {1, 0.5f, 0, 0.5f});
    Build();
    const auto& v = mesh.Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].r, 0.5f);
    EXPECT_FLOAT_EQ(v[0].g, 0.25f);
    EXPECT_FLOAT_EQ(v[0].a, 0.5f);
    EXPECT_EQ(v[0].mode, Draw2DMesh::SHAPE);
    EXPECT_FLOAT_EQ(v[0].p0, 30);
    EXPECT_FLOAT_EQ(v[0].p1, 20);
    EXPECT_FLOAT_EQ(v[0].p2, 12);
    const float corners[4][4] = {{100, 200, -30, -20}, {160, 200, 30, -20}, {160, 240, 30, 20}, {100, 240, -30, 20}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(v[i].x, corners[i][0]) << i;
        EXPECT_FLOAT_EQ(v[i].y, corners[i][1]) << i;
        EXPECT_FLOAT_EQ(v[i].u, corners[i][2]) << i;
        EXPECT_FLOAT_EQ(v[i].v, corners[i][3]) << i;
    }
}

TEST_F(Draw2DMeshTest, ImagesMapTheirUvRectCornerToCorner) {
    draw.DrawImage({0, 0, 32, 16}, red, {0.5f, 0.25f, 3, 2}, Color::White());
    Build();
    const auto& v = mesh.Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].mode, Draw2DMesh::IMAGE);
    EXPECT_FLOAT_EQ(v[0].u, 0.5f);
    EXPECT_FLOAT_EQ(v[0].v, 0.25f);
    EXPECT_FLOAT_EQ(v[2].u, 3.5f);
    EXPECT_FLOAT_EQ(v[2].v, 2.25f);
}

TEST_F(Draw2DMeshTest, ATurnTurnsTheCornersAboutTheCentreAndKeepsTheirUv) {
    draw.PushTurn(90);
    draw.DrawImage({0, 0, 40, 20}, red);
    draw.PopTurn();
    draw.DrawImage({0, 0, 40, 20}, red);
    Build();
    const auto& v = mesh.Vertices();
    ASSERT_EQ(v.size(), 8u);
    // Centre (20, 10): the bottom-left corner (0, 0) goes a quarter turn counter-clockwise.
    const float turned[4][2] = {{30, -10}, {30, 30}, {10, 30}, {10, -10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i].x, turned[i][0], 1e-4f) << i;
        EXPECT_NEAR(v[i].y, turned[i][1], 1e-4f) << i;
        EXPECT_FLOAT_EQ(v[i].u, v[i + 4].u) << i;
        EXPECT_FLOAT_EQ(v[i].v, v[i + 4].v) << i;
    }
    EXPECT_FLOAT_EQ(v[4].x, 0) << "after PopTurn the draws stand upright again";
    EXPECT_FLOAT_EQ(v[4].y, 0);
}

TEST_F(Draw2DMeshTest, AnImageWhoseTextureWasDestroyedIsSkipped) {
    auto doomed = std::make_unique<Texture>(2, 2);
    draw.DrawImage({0, 0, 10, 10}, *doomed);
    draw.DrawImage({0, 0, 10, 10}, red);
    doomed.reset();
    const auto& b = Build();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].texture, &red);
    EXPECT_EQ(b[0].quadCount, 1u);
}

TEST_F(Draw2DMeshTest, ALikeFrameReusesTheStorage) {
    auto frame = [&] {
        draw.BeginFrame();
        for (int i = 0; i < 30; ++i) {
            draw.FillRoundedRect({0, i * 30.0f, 100, 28}, 8, Color::Gray());
            draw.DrawText("Upgrade", {0, i * 30.0f, 100, 28}, 20, Color::White(), {.outlineWidth = 2});
        }
        mesh.Build(draw.List());
    };
    frame();
    const Draw2DVertex* vertices = mesh.Vertices().data();
    const Draw2DBatch* batches = mesh.Batches().data();
    frame();
    EXPECT_EQ(mesh.Vertices().data(), vertices);
    EXPECT_EQ(mesh.Batches().data(), batches);
    EXPECT_EQ(mesh.Vertices().size(), 4u * 30 * (1 + 2 * 7));
}

} // namespace
} // namespace platform
