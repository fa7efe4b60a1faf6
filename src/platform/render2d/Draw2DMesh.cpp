#include "platform/render2d/Draw2DMesh.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Turns the four corners about `pivot` by `degrees` counter-clockwise (y up).
void Turn(float (&xs)[4], float (&ys)[4], Vector2 pivot, float degrees) {
    const float radians = degrees * Mathf::Deg2Rad, c = std::cos(radians), s = std::sin(radians);
    for (int corner = 0; corner < 4; ++corner) {
        const float dx = xs[corner] - pivot.x, dy = ys[corner] - pivot.y;
        xs[corner] = pivot.x + dx * c - dy * s;
        ys[corner] = pivot.y + dx * s + dy * c;
    }
}

Draw2DVertex Shading(Color color, float mode, float p0 = 0, float p1 = 0, float p2 = 0) {
    Draw2DVertex shading;
    shading.r = color.r * color.a;
    shading.g = color.g * color.a;
    shading.b = color.b * color.a;
    shading.a = color.a;
    shading.mode = mode;
    shading.p0 = p0;
    shading.p1 = p1;
    shading.p2 = p2;
    return shading;
}

Rect Offset(Rect rect, Vector2 by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }

Rect Inset(Rect rect, float fractionX, float fractionY) {
    return {rect.x + rect.width * fractionX, rect.y + rect.height * fractionY, rect.width * (1 - 2 * fractionX),
            rect.height * (1 - 2 * fractionY)};
}

// Atlas texels at the rim of a glyph's field that a pass drawing the edge `edge` leaves clear: its
// coverage is zero beyond the edge's reach, and one more texel is kept for the filtering.
float ClearRim(float edge, float blur) {
    const float reach = (Font::SDF_ON_EDGE / 255.0f - edge + blur) * 255.0f / Font::SDF_PER_PIXEL;
    return std::max(Font::SDF_PADDING - reach - 1, 0.0f);
}

// The glyph's quad without its clear rim, screen rect and atlas uv alike, so that the pixels left
// sample what they sampled before.
FontQuad WithoutRim(const FontQuad& glyph, const Texture& atlas, float rimTexels) {
    const float texelsWide = std::abs(glyph.uv.width) * atlas.Width(), texelsHigh = std::abs(glyph.uv.height) * atlas.Height();
    if (texelsWide <= 0 || texelsHigh <= 0) return glyph;
    const float fractionX = std::min(rimTexels / texelsWide, 0.5f), fractionY = std::min(rimTexels / texelsHigh, 0.5f);
    return {Inset(glyph.rect, fractionX, fractionY), Inset(glyph.uv, fractionX, fractionY)};
}

// The middle of a rounded rectangle that its shape covers fully: at least a pixel inside its edge
// and clear of its rounded corners, so that an opaque shape's colour replaces what is beneath.
Rect SolidMiddle(const Draw2DCommand& shape) {
    const float radius = std::max(shape.radius, 0.0f);
    const Rect& r = shape.rect;
    return {r.x + 1, r.y + radius + 1, r.width - 2, r.height - 2 * radius - 2};
}

bool AxisAligned(const Draw2DVertex* quad) {
    return quad[0].y == quad[1].y && quad[1].x == quad[2].x && quad[2].y == quad[3].y && quad[3].x == quad[0].x &&
           quad[0].x < quad[2].x && quad[0].y < quad[2].y;
}

// The corner of `piece` at (x, y) of the quad from `low` to `high`, its uv where the quad had it.
Draw2DVertex PieceCorner(const Draw2DVertex& low, const Draw2DVertex& high, float x, float y) {
    Draw2DVertex corner = low;
    corner.x = x;
    corner.y = y;
    corner.u = low.u + (x - low.x) / (high.x - low.x) * (high.u - low.u);
    corner.v = low.v + (y - low.y) / (high.y - low.y) * (high.v - low.v);
    return corner;
}

bool SameClip(const Draw2DBatch& batch, const Draw2DCommand& command) {
    return batch.clipped == command.clipped && (!command.clipped || batch.clip == command.clip);
}

} // namespace

void Draw2DMesh::Build(const Draw2DList& list) {
    vertices.clear();
    batches.clear();
    if (const Texture* bold = fonts.Get(true).Atlas()) sprites.Seed(*bold);
    for (const Draw2DCommand& command : list.Commands()) {
        // A clear shape or picture (a touch area) would cost its whole area and change nothing.
        if (command.kind != Draw2DKind::Text && command.color.a <= 0) continue;
        switch (command.kind) {
        case Draw2DKind::Rect:
        case Draw2DKind::RoundedRect: AddShape(command); break;
        case Draw2DKind::Image: AddImage(command); break;
        case Draw2DKind::Text: AddText(command, list.TextOf(command)); break;
        }
    }
}

void Draw2DMesh::AddShape(const Draw2DCommand& command) {
    const Vector2 half = command.rect.size() * 0.5f;
    const Draw2DVertex shading = Shading(command.color, SHAPE, half.x, half.y, command.radius);
    OpenBatch(command, nullptr);
    if (command.color.a >= 1 && command.turn == 0) UncoverLastQuad(SolidMiddle(command));
    AddQuad(command, nullptr, command.rect, Rect{-half.x, -half.y, half.x * 2, half.y * 2}, shading);
}

// A quad drawn just before an opaque shape, in the same batch (a raised button's shadow under its
// face), keeps only its pieces outside the shape's solid middle: the rest would be shaded for
// nothing. The pieces sample where the quad did, so no pixel changes.
void Draw2DMesh::UncoverLastQuad(Rect middle) {
    if (batches.back().quadCount == 0) return;
    const size_t first = vertices.size() - 4;
    if (!AxisAligned(&vertices[first])) return;
    const Draw2DVertex low = vertices[first], high = vertices[first + 2];
    const float x0 = std::max(low.x, middle.xMin()), x1 = std::min(high.x, middle.xMax());
    const float y0 = std::max(low.y, middle.yMin()), y1 = std::min(high.y, middle.yMax());
    if (x0 >= x1 || y0 >= y1) return;
    vertices.resize(first);
    --batches.back().quadCount;
    const Rect pieces[] = {Rect::MinMaxRect(low.x, low.y, high.x, y0), Rect::MinMaxRect(low.x, y1, high.x, high.y),
                           Rect::MinMaxRect(low.x, y0, x0, y1), Rect::MinMaxRect(x1, y0, high.x, y1)};
    for (const Rect& piece : pieces) {
        if (piece.width <= 0 || piece.height <= 0) continue;
        for (Vector2 at : {Vector2{piece.xMin(), piece.yMin()}, Vector2{piece.xMax(), piece.yMin()},
                           Vector2{piece.xMax(), piece.yMax()}, Vector2{piece.xMin(), piece.yMax()}}) {
            vertices.push_back(PieceCorner(low, high, at.x, at.y));
        }
        ++batches.back().quadCount;
    }
}

void Draw2DMesh::AddImage(const Draw2DCommand& command) {
    const Texture* texture = command.texture.Get();
    if (!texture) return;  // destroyed since it was recorded
    Rect pageUv;
    if (sprites.Find(*texture, command.uv, pageUv)) {
        AddQuad(command, sprites.Page(), command.rect, pageUv, Shading(command.color, IMAGE));
    } else {
        AddQuad(command, texture, command.rect, command.uv, Shading(command.color, IMAGE));
    }
}

// Shadow first, then outline, then the fill, so that each lies over the one before.
void Draw2DMesh::AddText(const Draw2DCommand& command, std::string_view utf8) {
    Font& font = fonts.Get(command.style.bold);
    const Texture* atlas = font.Atlas();
    if (!atlas) return;
    glyphs.clear();
    FontLayout::Place(font, utf8, command.rect, command.sizePx, command.style, &glyphs);
    const TextStyle& style = command.style;
    const float fieldPerPixel = Font::SDF_PER_PIXEL / 255.0f * Font::ATLAS_EM / command.sizePx;
    const float blur = 0.5f * fieldPerPixel;  // one screen pixel of antialiasing across the edge
    const float edge = Font::SDF_ON_EDGE / 255.0f;
    const float outlineEdge = std::max(edge - style.outlineWidth * fieldPerPixel, blur);
    const bool outline = style.outlineWidth > 0 && style.outlineColor.a > 0;
    if (style.shadowOffset != Vector2::Zero() && style.shadowColor.a > 0) {
        AddGlyphs(command, *atlas, {style.shadowOffset, style.shadowColor, outline ? outlineEdge : edge}, blur);
    }
    if (outline) AddGlyphs(command, *atlas, {{}, style.outlineColor, outlineEdge}, blur);
    if (command.color.a > 0) AddGlyphs(command, *atlas, {{}, command.color, edge}, blur);
}

void Draw2DMesh::AddGlyphs(const Draw2DCommand& command, const Texture& atlas, const Pass& pass, float blur) {
    const Draw2DVertex shading = Shading(pass.color, GLYPH, pass.edge, blur);
    const Texture* drawn = sprites.HoldsGlyphs(&atlas) ? sprites.Page() : &atlas;
    const float rim = ClearRim(pass.edge, blur);
    for (const FontQuad& glyph : glyphs) {
        const FontQuad shown = WithoutRim(glyph, atlas, rim);
        AddQuad(command, drawn, Offset(shown.rect, pass.offset), GlyphUv(atlas, shown.uv), shading);
    }
}

Rect Draw2DMesh::GlyphUv(const Texture& atlas, Rect uv) const { return sprites.HoldsGlyphs(&atlas) ? sprites.GlyphUv(uv) : uv; }

void Draw2DMesh::AddQuad(const Draw2DCommand& command, const Texture* texture, Rect rect, Rect uv, const Draw2DVertex& shading) {
    OpenBatch(command, texture);
    float xs[4] = {rect.xMin(), rect.xMax(), rect.xMax(), rect.xMin()};
    float ys[4] = {rect.yMin(), rect.yMin(), rect.yMax(), rect.yMax()};
    if (command.turn != 0) Turn(xs, ys, command.rect.center(), command.turn);
    const float us[4] = {uv.xMin(), uv.xMax(), uv.xMax(), uv.xMin()};
    const float vs[4] = {uv.yMin(), uv.yMin(), uv.yMax(), uv.yMax()};
    for (int corner = 0; corner < 4; ++corner) {
        Draw2DVertex vertex = shading;
        vertex.x = xs[corner];
        vertex.y = ys[corner];
        vertex.u = us[corner];
        vertex.v = vs[corner];
        vertices.push_back(vertex);
    }
    ++batches.back().quadCount;
}

void Draw2DMesh::OpenBatch(const Draw2DCommand& command, const Texture* texture) {
    if (!batches.empty()) {
        Draw2DBatch& open = batches.back();
        const bool textureFits = !texture || !open.texture || open.texture == texture;
        if (SameClip(open, command) && textureFits) {
            if (texture) open.texture = texture;
            return;
        }
    }
    const auto firstQuad = static_cast<uint32_t>(vertices.size() / 4);
    batches.push_back({texture, command.clipped, command.clipped ? command.clip : Rect{}, firstQuad, 0});
}

} // namespace platform
