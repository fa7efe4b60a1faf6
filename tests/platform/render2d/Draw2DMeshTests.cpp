/*
 * Checks how a recorded list of 2D draws becomes vertices and batches. A test records commands in
 * `draw`, has `mesh` build from that list, and reads back the batches and the four vertices of
 * each quad. Together the tests fix when draws share a batch, what a quad carries in its vertices,
 * when quads are trimmed or cut, and which pictures move into the mesh's page. Nothing is
 * rendered: where pixels matter, they are looked up in the atlas or page texture. Textures have to
 * live until the build, since an image whose texture is gone is skipped.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/render2d/Draw2D.h"
#include "platform/render2d/Draw2DMesh.h"
#include "platform/render2d/FontLayout.h"

#include <memory>

namespace platform {
namespace {

class Draw2DMeshTest : public ::testing::Test {
protected:
    // `red` and `blue` repeat, so they keep textures of their own rather than go into the page
    // of small pictures.
    Draw2DMeshTest() {
        // Begins the first frame here so that a test can record at once; one that needs a second
        // frame calls BeginFrame itself.
        draw.BeginFrame();
        red.SetWrap(TextureWrap::Repeat);
        blue.SetWrap(TextureWrap::Repeat);
    }
    // Returns the mesh's own batch list, not a copy, so a later Build changes what an earlier
    // result refers to. Copy out any number that has to outlast the next Build.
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
    // Two shapes and the four glyphs each of "Play" and "Shop". Shapes use no texture, so they fit
    // into the text's batch whether they come before or between the labels.
    EXPECT_EQ(batches[0].quadCount, 2u + 8u);
    EXPECT_EQ(mesh.Vertices().size(), 4u * batches[0].quadCount);
}

TEST_F(Draw2DMeshTest, ATextureOrClipChangeStartsANewBatch) {
    draw.DrawImage({0, 0, 10, 10}, red);
    draw.DrawImage({10, 0, 10, 10}, red);
    draw.DrawImage({20, 0, 10, 10}, blue);
    // The clip alone forces a new batch here, as the next image is blue like the one before. The
    // green rect after it needs no texture and joins, which gives that batch its 2 quads.
    draw.PushClip({0, 0, 100, 100});
    draw.DrawImage({30, 0, 10, 10}, blue);
    draw.FillRect({40, 0, 10, 10}, Color::Green());
    draw.PopClip();
    draw.FillRect({50, 0, 10, 10}, Color::Green());
    draw.DrawText("A", {0, 0, 100, 50}, 30, Color::White(), {.bold = true});
    draw.DrawText("A", {0, 0, 100, 50}, 30, Color::White());
    const auto& b = Build();
    ASSERT_EQ(b.size(), 5u);
    // The unclipped green rect opens a batch that the bold text then joins with its page.
    const Texture* expected[] = {&red, &blue, &blue, mesh.Page(), FontSet::Shared().Get(false).Atlas()};
    const uint32_t quads[] = {2, 1, 2, 2, 1};
    uint32_t first = 0;
    // Batches have to follow each other without gaps, so each one's first quad is the sum of the
    // counts before it: 0, 2, 3, 5 and 7 for counts of 2, 1, 2, 2 and 1.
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
    // Copied as a number, because the batch it comes from is replaced by the second Build below.
    const size_t plainQuads = Build()[0].quadCount;
    ASSERT_EQ(plainQuads, 3u);
    draw.BeginFrame();
    draw.DrawText("Hi!", {0, 0, 300, 80}, 60, Color::White(), dressed);
    ASSERT_EQ(Build()[0].quadCount, 3 * plainQuads);
    const auto& v = mesh.Vertices();
    // The passes lie one after another in drawing order, back to front. With three glyphs a pass
    // is 12 vertices, so the shadow starts at 0, the outline at 12 and the fill at 24.
    const Draw2DVertex& shadow = v[0];
    const Draw2DVertex& outline = v[4 * plainQuads];
    const Draw2DVertex& fill = v[8 * plainQuads];
    // Each pass trims its quad to its own reach about the glyph's centre.
    const auto centre = [&](size_t first) { return Vector2{v[first].x + v[first + 2].x, v[first].y + v[first + 2].y} * 0.5f; };
    // The quads of different passes differ in size, so their corners cannot be compared; their
    // centres differ by exactly the shadow's offset of (3, -3).
    EXPECT_NEAR(centre(0).x - centre(8 * plainQuads).x, 3, 1e-4f);
    EXPECT_NEAR(centre(0).y - centre(8 * plainQuads).y, -3, 1e-4f);
    EXPECT_FLOAT_EQ(shadow.a, 0.5f);
    EXPECT_NEAR(centre(4 * plainQuads).x, centre(8 * plainQuads).x, 1e-4f);
    EXPECT_EQ(outline.r, 0);
    EXPECT_EQ(fill.r, 1);
    EXPECT_EQ(fill.mode, Draw2DMesh::GLYPH);
    // The outline's edge lies 4 px outside the glyph's: at 60 px per em that is 4 × 48 / 60 atlas pixels.
    const float expectedDrop = 4 * (Font::ATLAS_EM / 60) * Font::SDF_PER_PIXEL / 255;
    // p0 is the field value at which a pass has its edge. A lower value lies further out: 4 px of
    // outline are 3.2 atlas pixels, each worth SDF_PER_PIXEL steps of 255.
    EXPECT_NEAR(fill.p0 - outline.p0, expectedDrop, 1e-5f);
    EXPECT_FLOAT_EQ(fill.p0, Font::SDF_ON_EDGE / 255.0f);
    // The shadow is cast by the outlined letter, not the bare one, so both passes share the same
    // edge.
    EXPECT_FLOAT_EQ(shadow.p0, outline.p0);
}

TEST_F(Draw2DMeshTest, ColoursArePremultipliedAndShapesCarryTheirOwnGeometry) {
    draw.FillRoundedRect({100, 200, 60, 40}, 12, {1, 0.5f, 0, 0.5f});
    Build();
    const auto& v = mesh.Vertices();
    ASSERT_EQ(v.size(), 4u);
    // Red 1 and green 0.5 are multiplied by the alpha of 0.5, giving 0.5 and 0.25, while alpha
    // itself stays as it was.
    EXPECT_FLOAT_EQ(v[0].r, 0.5f);
    EXPECT_FLOAT_EQ(v[0].g, 0.25f);
    EXPECT_FLOAT_EQ(v[0].a, 0.5f);
    EXPECT_EQ(v[0].mode, Draw2DMesh::SHAPE);
    // p0 and p1 are half the width and height, p2 is the corner radius: 60 × 40 gives 30 and 20.
    EXPECT_FLOAT_EQ(v[0].p0, 30);
    EXPECT_FLOAT_EQ(v[0].p1, 20);
    EXPECT_FLOAT_EQ(v[0].p2, 12);
    // Each row is x, y, u, v. A shape's uv is its corner's offset in pixels from the centre (130,
    // 220), so corner (100, 200) carries (-30, -20).
    const float corners[4][4] = {{100, 200, -30, -20}, {160, 200, 30, -20}, {160, 240, 30, 20}, {100, 240, -30, 20}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(v[i].x, corners[i][0]) << i;
        EXPECT_FLOAT_EQ(v[i].y, corners[i][1]) << i;
        EXPECT_FLOAT_EQ(v[i].u, corners[i][2]) << i;
        EXPECT_FLOAT_EQ(v[i].v, corners[i][3]) << i;
    }
}

// A raised button: its shadow, then its opaque face 6 px higher with corners of radius 10. The
// shadow keeps the pieces outside the face's solid middle (1 px inside its edge, clear of its
// corners), and every piece's corners carry the uv the whole shadow had there.
TEST_F(Draw2DMeshTest, AnOpaqueShapeLeavesTheQuadBeneathOnlyWhatShowsAroundIt) {
    const Rect shadow{20, 100, 160, 86}, face{20, 106, 160, 80};
    draw.FillRoundedRect(shadow, 10, {0, 0, 0, 0.3f});
    draw.FillRoundedRect(face, 10, Color::White());
    const auto& batches = Build();
    ASSERT_EQ(batches.size(), 1u);
    const auto& v = mesh.Vertices();
    ASSERT_EQ(v.size(), 5 * 4u) << "four pieces of shadow and the face";
    // The face spans y 106 to 186. Taking off the radius of 10 and 1 px more at each end leaves
    // 117 to 175; across, only the 1 px comes off, leaving 21 to 179.
    const Rect middle = Rect::MinMaxRect(21, 117, 179, 175);
    float area = 0;
    for (size_t q = 0; q < 4; ++q) {
        const Draw2DVertex* piece = &v[q * 4];
        const Rect r = Rect::MinMaxRect(piece[0].x, piece[0].y, piece[2].x, piece[2].y);
        // A piece may touch the middle along an edge but not overlap it, so lying wholly to one
        // side is enough.
        EXPECT_TRUE(r.xMax() <= middle.xMin() || r.xMin() >= middle.xMax() || r.yMax() <= middle.yMin() || r.yMin() >= middle.yMax())
            << "piece " << q << " reaches into the face's middle";
        for (int c = 0; c < 4; ++c) {
            // The uv is measured from the centre of the whole shadow, (100, 143), not of the
            // piece. Were it measured from the piece, each piece would be shaded as a small
            // rounded rect of its own.
            EXPECT_FLOAT_EQ(piece[c].u, piece[c].x - shadow.center().x) << "piece " << q;
            EXPECT_FLOAT_EQ(piece[c].v, piece[c].y - shadow.center().y) << "piece " << q;
            EXPECT_FLOAT_EQ(piece[c].a, 0.3f);
        }
        area += r.width * r.height;
    }
    // The shadow's 160 × 86 = 13760 less the middle's 158 × 58 = 9164 leaves 4596 for the four
    // pieces.
    EXPECT_FLOAT_EQ(area + middle.width * middle.height, shadow.width * shadow.height) << "nothing else is left out";
}

// One way in which a face fails to cover the shadow beneath it. A `turn` of 0 and a false
// `faceClipped` mean that nothing is pushed before the face.
struct CoverCase {
    const char* name;
    Color faceColor;
    float turn;
    bool faceClipped;
    Rect face;
};

// Shown by its name where GoogleTest lists the cases.
void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }

class ShapeThatHidesNothing : public Draw2DMeshTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(ShapeThatHidesNothing, LeavesTheQuadBeneathWhole) {
    const CoverCase& c = GetParam();
    draw.FillRoundedRect({20, 100, 160, 86}, 10, {0, 0, 0, 0.3f});
    // The clip is larger than both shapes, so it cuts nothing off; only the difference in clip
    // state keeps the face from hiding the shadow. Clip and turn stay pushed, as no later
    // BeginFrame in this test would report them.
    if (c.faceClipped) draw.PushClip({0, 0, 400, 400});
    if (c.turn != 0) draw.PushTurn(c.turn);
    draw.FillRoundedRect(c.face, 10, c.faceColor);
    size_t quads = 0;
    for (const Draw2DBatch& batch : Build()) quads += batch.quadCount;
    // One quad for the shadow and one for the face. The two corner checks below then show that the
    // shadow's quad still spans its full rect, down to 100 + 86 = 186.
    EXPECT_EQ(quads, 2u);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].x, 20);
    EXPECT_FLOAT_EQ(mesh.Vertices()[2].y, 186);
}

// Each case breaks one condition for hiding. In "AllCorners" the face is 20 high with a radius of
// 10, so the corners use up its whole height and no solid middle is left. GoogleTest builds the
// test names from `name`, which therefore has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeThatHidesNothing,
    ::testing::Values(CoverCase{"Translucent", {1, 1, 1, 0.9f}, 0, false, {20, 106, 160, 80}},
                      CoverCase{"Turned", Color::White(), 30, false, {20, 106, 160, 80}},
                      CoverCase{"InAnotherClip", Color::White(), 0, true, {20, 106, 160, 80}},
                      CoverCase{"Elsewhere", Color::White(), 0, false, {300, 106, 160, 80}},
                      CoverCase{"AllCorners", Color::White(), 0, false, {20, 106, 160, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Draw2DMeshTest, ImagesMapTheirUvRectCornerToCorner) {
    // The uv rect is an origin and a size, so the opposite corner is (0.5 + 3, 0.25 + 2) = (3.5,
    // 2.25). Values above 1 stay as they are, since `red` repeats.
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
    // The corner (40, 0) lies (20, -10) from the centre; a quarter turn makes that (10, 20), so it
    // lands on (30, 30). The upright copy in vertices 4 to 7 supplies the uv to compare with.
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
    // Destroyed after recording but before the build, so the recorded command has to notice that
    // its texture is gone instead of keeping a dangling pointer.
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
            // The rects are 28 high and 30 apart, so no opaque one covers another and each remains
            // a single quad.
            draw.FillRoundedRect({0, i * 30.0f, 100, 28}, 8, Color::Gray());
            draw.DrawText("Upgrade", {0, i * 30.0f, 100, 28}, 20, Color::White(), {.outlineWidth = 2});
        }
        mesh.Build(draw.List());
    };
    frame();
    const Draw2DVertex* vertices = mesh.Vertices().data();
    const Draw2DBatch* batches = mesh.Batches().data();
    frame();
    // Equal addresses show that the second frame was written into the same memory, without a new
    // allocation for a frame of the same size.
    EXPECT_EQ(mesh.Vertices().data(), vertices);
    EXPECT_EQ(mesh.Batches().data(), batches);
    // Each row has one rect and the seven glyphs of "Upgrade" twice, for outline and fill: 15
    // quads, so 450 quads or 1800 vertices in all.
    EXPECT_EQ(mesh.Vertices().size(), 4u * 30 * (1 + 2 * 7));
}

} // namespace
// A clamped icon of three columns and two rows, every pixel different, inside a page.
struct IconInPage {
    Texture icon{3, 2};
    IconInPage() {
        for (int y = 0; y < 2; ++y) {
            // Column and row both show in the colour, so a shifted or flipped copy is noticed:
            // pixel (2, 1) is (81, 101, 7).
            for (int x = 0; x < 3; ++x) icon.SetPixel(x, y, {static_cast<uint8_t>(40 * x + 1), static_cast<uint8_t>(100 * y + 1), 7, 255});
        }
    }
};

// A pass's glyph quad leaves out the rim of the field that its edge cannot reach: every texel left
// out is clear for that pass (with a texel to spare for the filtering), and the corners kept
// sample where the whole quad had them, so the pixels that remain do not change.
TEST_F(Draw2DMeshTest, GlyphQuadsLeaveOutOnlyTheRimTheirEdgeCannotReach) {
    const TextStyle outlined{.outlineWidth = 3, .outlineColor = Color::Black()};
    const Rect box{0, 0, 300, 80};
    draw.DrawText("Wag", box, 40, Color::White(), outlined);
    Build();
    Font& font = FontSet::Shared().Get(false);
    const Texture& atlas = *font.Atlas();
    // The layout's untrimmed quads, one per glyph, serve as the reference. The mesh repeats them
    // in the same order for each pass, hence the index modulo their count below.
    std::vector<FontQuad> whole;
    FontLayout::Place(font, "Wag", box, 40, outlined, &whole);
    ASSERT_EQ(mesh.Vertices().size(), 2 * 4 * whole.size()) << "an outline pass and a fill pass";
    for (size_t q = 0; q < mesh.Vertices().size() / 4; ++q) {
        const Draw2DVertex* corner = &mesh.Vertices()[q * 4];
        const FontQuad& glyph = whole[q % whole.size()];
        EXPECT_GT(corner[0].x, glyph.rect.xMin()) << "quad " << q;
        EXPECT_LT(corner[2].y, glyph.rect.yMax()) << "quad " << q;
        // Two opposite corners settle an upright quad. Each one's uv has to equal the whole quad's
        // uv interpolated at the corner's new position; otherwise trimming would stretch the
        // glyph.
        for (int c : {0, 2}) {
            EXPECT_NEAR(corner[c].u, glyph.uv.x + (corner[c].x - glyph.rect.x) / glyph.rect.width * glyph.uv.width, 1e-6f);
            EXPECT_NEAR(corner[c].v, glyph.uv.y + (corner[c].y - glyph.rect.y) / glyph.rect.height * glyph.uv.height, 1e-6f);
        }
        // Turns the pass's limit from the 0 to 1 scale into field bytes, then lowers it by what
        // the field changes over one atlas pixel. A texel that is left out may hold at most this
        // value.
        const float clear = (corner[0].p0 - corner[0].p1) * 255 - Font::SDF_PER_PIXEL;
        const int x0 = static_cast<int>(glyph.uv.xMin() * atlas.Width()), x1 = static_cast<int>(glyph.uv.xMax() * atlas.Width());
        const int y0 = static_cast<int>(glyph.uv.yMin() * atlas.Height()), y1 = static_cast<int>(glyph.uv.yMax() * atlas.Height());
        const float keptX0 = corner[0].u * atlas.Width(), keptX1 = corner[2].u * atlas.Width();
        // The smaller and larger v are picked explicitly so that the check holds whichever way v
        // runs between the two corners.
        const float keptY0 = std::min(corner[0].v, corner[2].v) * atlas.Height(), keptY1 = std::max(corner[0].v, corner[2].v) * atlas.Height();
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Texel x covers x to x + 1 and counts as kept if any part of it is inside. With a
                // left edge at 5.3, texel 5 is kept and texel 4 is left out.
                const bool kept = x + 1 > keptX0 && x < keptX1 && y + 1 > keptY0 && y < keptY1;
                if (!kept) {
                    // Asserted rather than expected, so one bad glyph stops the test instead of
                    // reporting every texel.
                    ASSERT_LE(atlas.GetPixel(x, y).a, clear) << "quad " << q << " texel " << x << ", " << y;
                }
            }
        }
    }
}

// The pixel under a uv of a texture.
Color32 PixelAt(const Texture& texture, float u, float v) {
    // Truncation picks the texel that contains the uv, so callers aim at texel centres, half a
    // texel in, to keep rounding from tipping them into a neighbour. Both u and v have to stay
    // below 1, which would give an index one past the end.
    return texture.GetPixel(static_cast<int>(u * texture.Width()), static_cast<int>(v * texture.Height()));
}

TEST_F(Draw2DMeshTest, BoldTextAndSmallPicturesShareOnePageAndOneBatch) {
    IconInPage a, b;
    const TextStyle bold{.bold = true};
    draw.DrawText("Ramp", {0, 0, 200, 80}, 40, Color::White(), bold);
    draw.DrawImage({0, 0, 30, 20}, a.icon);
    draw.DrawText("15", {0, 100, 200, 80}, 40, Color::White(), bold);
    draw.DrawImage({0, 0, 30, 20}, b.icon);
    const auto& batches = Build();
    ASSERT_EQ(batches.size(), 1u);
    const Texture& page = *batches[0].texture;
    const Texture& atlas = *FontSet::Shared().Get(true).Atlas();
    EXPECT_EQ(&page, mesh.Page());
    const auto& v = mesh.Vertices();
    // Compared at the middle of the glyph, because trimming moves the quad's corners but not its
    // centre.
    const Rect glyphUv = FontSet::Shared().Get(true).Glyph(U'R').uv;
    EXPECT_EQ(PixelAt(page, (v[0].u + v[2].u) * 0.5f, (v[0].v + v[2].v) * 0.5f), PixelAt(atlas, glyphUv.center().x, glyphUv.center().y))
        << "a glyph samples the page where its atlas has it";
    const Draw2DVertex& corner = v[4 * 4];  // after the four glyphs of "Ramp"
    EXPECT_EQ(corner.mode, Draw2DMesh::IMAGE);
    const float texelU = 1.0f / page.Width(), texelV = 1.0f / page.Height();
    // The quad's corner is the outer corner of the icon's first pixel, so adding 0.5 texel reaches
    // the centre of pixel (0, 0), and adding (2.5, 1.5) that of the last one, (2, 1).
    EXPECT_EQ(PixelAt(page, corner.u + 0.5f * texelU, corner.v + 0.5f * texelV), a.icon.GetPixel(0, 0));
    EXPECT_EQ(PixelAt(page, corner.u + 2.5f * texelU, corner.v + 1.5f * texelV), a.icon.GetPixel(2, 1));
    // Half a texel outside the icon lies its border. Without it, linear filtering at the icon's
    // edge would blend in whatever is next to it in the page.
    EXPECT_EQ(PixelAt(page, corner.u - 0.5f * texelU, corner.v - 0.5f * texelV), a.icon.GetPixel(0, 0))
        << "a border of edge pixels, as a clamped texture samples";
    EXPECT_NE(v[6 * 4].u, corner.u) << "the second icon has a place of its own";
}

TEST_F(Draw2DMeshTest, APictureChangedAfterItWasPlacedIsCopiedAgain) {
    IconInPage a;
    draw.DrawImage({0, 0, 30, 20}, a.icon);
    Build();
    a.icon.SetPixel(1, 1, {9, 9, 9, 255});
    // The same recorded list is built again, so the changed pixel is the only thing that can
    // prompt a new copy.
    const auto& batches = Build();
    const Texture& page = *batches[0].texture;
    const Draw2DVertex& corner = mesh.Vertices()[0];
    EXPECT_EQ(PixelAt(page, corner.u + 1.5f / page.Width(), corner.v + 1.5f / page.Height()), (Color32{9, 9, 9, 255}));
}

TEST_F(Draw2DMeshTest, PicturesThatFindNoRoomInThePageKeepTheirOwnTextures) {
    // Held by pointer so that the textures keep their addresses while the vector grows, and kept
    // alive until after the build.
    std::vector<std::unique_ptr<Texture>> big;
    for (int i = 0; i < 8; ++i) {
        big.push_back(std::make_unique<Texture>(SpriteAtlas::MAX_SIDE, SpriteAtlas::MAX_SIDE, Color32{1, 2, 3, 255}));
        draw.DrawImage({0, 0, 30, 20}, *big.back());
    }
    const auto& batches = Build();
    // How many fit is left open. Those that do not are still drawn, each from its own texture and
    // so in a batch of its own.
    ASSERT_GE(batches.size(), 2u);
    EXPECT_NE(batches.front().texture, big.front().get()) << "the first goes into the page";
    EXPECT_EQ(batches.back().texture, big.back().get()) << "eight of the largest do not all fit beside the glyphs";
}

// A picture and the way it is drawn, with one property that keeps it out of the page.
struct OutOfPageCase {
    const char* name;
    int width, height;
    TextureWrap wrap;
    TextureFilter filter;
    Rect uv;
};

// Shown by its name where GoogleTest lists the cases.
void PrintTo(const OutOfPageCase& c, std::ostream* out) { *out << c.name; }

class PictureOutOfThePage : public Draw2DMeshTest, public ::testing::WithParamInterface<OutOfPageCase> {};

TEST_P(PictureOutOfThePage, IsDrawnFromItsOwnTexture) {
    const OutOfPageCase& c = GetParam();
    Texture picture(c.width, c.height, {1, 2, 3, 255});
    picture.SetWrap(c.wrap);
    picture.SetFilter(c.filter);
    draw.DrawImage({0, 0, 30, 20}, picture, c.uv, Color::White());
    const auto& batches = Build();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].texture, &picture);
    EXPECT_EQ(mesh.Vertices()[0].mode, Draw2DMesh::IMAGE);
}

// The uv rect of a whole picture, which the cases below use unless the uv is what they test.
constexpr Rect WHOLE{0, 0, 1, 1};
// Each case departs in one point from a picture that could go into the page. MAX_SIDE itself still
// fits, as the test above shows, so one pixel more is the first width refused. The last case
// reaches u = 0.5 + 1 = 1.5, where a page would hold something other than the picture's clamped
// edge.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureOutOfThePage,
    ::testing::Values(OutOfPageCase{"Repeating", 8, 8, TextureWrap::Repeat, TextureFilter::Linear, WHOLE},
                      OutOfPageCase{"SampledNearest", 8, 8, TextureWrap::Clamp, TextureFilter::Nearest, WHOLE},
                      OutOfPageCase{"TooWide", SpriteAtlas::MAX_SIDE + 1, 8, TextureWrap::Clamp, TextureFilter::Linear, WHOLE},
                      OutOfPageCase{"UvBeyondTheEdge", 8, 8, TextureWrap::Clamp, TextureFilter::Linear, {0.5f, 0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace platform
