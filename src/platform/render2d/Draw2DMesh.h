#pragma once
// Turns a frame's Draw2DList into quads for the GPU, with no GL: four vertices per quad and a list
// of batches, each one draw call. Consecutive quads that share a texture and a clip go in one
// batch; filled shapes sample no texture, so they join whichever batch is open. Text is laid out
// here (one quad per glyph, and again for the outline and the shadow beneath it, each quad
// trimmed to the part of the glyph's field that its pass can colour).
//
// Colours are premultiplied by their alpha; the backend blends with (1, 1 - source alpha) and
// premultiplies textures when it uploads them. Storage is reused: a frame like the last one
// allocates nothing.
#include "platform/math/Rect.h"
#include "platform/render2d/Draw2DList.h"
#include "platform/render2d/FontLayout.h"
#include "platform/render2d/FontSet.h"
#include "platform/render2d/SpriteAtlas.h"

#include <cstdint>
#include <vector>

namespace platform {

struct Draw2DVertex {
    float x = 0, y = 0;                // screen pixels
    float u = 0, v = 0;                // texture coordinates; for a shape, pixels from its centre
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied colour
    float mode = 0;                    // Draw2DMesh::IMAGE, SHAPE or GLYPH
    float p0 = 0, p1 = 0, p2 = 0;      // SHAPE: half width, half height, corner radius in pixels;
                                       // GLYPH: field value on the drawn edge, half the edge's blur
};

struct Draw2DBatch {
    const Texture* texture = nullptr;  // nullptr: shapes only, any texture will do
    bool clipped = false;
    Rect clip{};                       // pixels, valid when clipped
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
};

class Draw2DMesh {
public:
    static constexpr float IMAGE = 0, SHAPE = 1, GLYPH = 2;

    explicit Draw2DMesh(FontSet& fonts) : fonts(fonts) {}
    void Build(const Draw2DList& list);  // replaces the previous frame's quads

    // Per quad: bottom-left, bottom-right, top-right, top-left.
    const std::vector<Draw2DVertex>& Vertices() const { return vertices; }
    const std::vector<Draw2DBatch>& Batches() const { return batches; }
    const Texture* Page() const { return sprites.Page(); }  // of bold glyphs and small pictures

private:
    struct Pass {
        Vector2 offset;
        Color color;
        float edge;  // field value drawn as the glyph edge
    };

    void AddShape(const Draw2DCommand& command);
    void UncoverLastQuad(Rect middle);
    void AddImage(const Draw2DCommand& command);
    void AddText(const Draw2DCommand& command, std::string_view utf8);
    void AddGlyphs(const Draw2DCommand& command, const Texture& atlas, const Pass& pass, float blur);
    Rect GlyphUv(const Texture& atlas, Rect uv) const;
    void AddQuad(const Draw2DCommand& command, const Texture* texture, Rect rect, Rect uv, const Draw2DVertex& shading);
    void OpenBatch(const Draw2DCommand& command, const Texture* texture);

    FontSet& fonts;
    SpriteAtlas sprites;
    std::vector<Draw2DVertex> vertices;
    std::vector<Draw2DBatch> batches;
    std::vector<FontQuad> glyphs;  // scratch for one text
};

} // namespace platform
