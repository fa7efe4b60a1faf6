#pragma once
// Draws a frame's Draw2DList with OpenGL (the common subset of GL 3.3 core and GL ES 3.0) over
// whatever the 3D cameras drew. The renderer calls Draw once per frame, after its cameras, with
// the context current and the screen's framebuffer bound:
//
//   Gl2DRenderer ui;                       // once, with the context current
//   ui.Draw(draw2d.List(), width, height); // every frame; pixels
//
// One draw call per Draw2DMesh batch; clips become glScissor rectangles; colours and textures
// are premultiplied and blended with (1, 1 - source alpha). Draw leaves depth testing, face
// culling, blending and the scissor test off. GL objects are made on the first Draw; destroy the
// renderer before the context. If the driver refuses the shader, one message is logged and
// nothing is drawn.
#include "platform/render2d/Draw2DBackend.h"
#include "platform/render2d/Draw2DMesh.h"
#include "platform/render2d/FontSet.h"
#include "platform/render/gl/Gl2DProgram.h"
#include "platform/render/gl/GlTextureCache.h"

#include <memory>

namespace platform {

class Gl2DRenderer final : public Draw2DBackend {
public:
    explicit Gl2DRenderer(FontSet& fonts = FontSet::Shared());
    ~Gl2DRenderer() override;
    Gl2DRenderer(const Gl2DRenderer&) = delete;
    Gl2DRenderer& operator=(const Gl2DRenderer&) = delete;

    void Draw(const Draw2DList& list, int screenWidth, int screenHeight) override;  // pixels
    int LastDrawCalls() const { return drawCalls; }  // batches drawn by the last Draw

private:
    bool Ready();
    void Upload();
    void SetState(int screenWidth, int screenHeight);
    void DrawBatch(const Draw2DBatch& batch);

    Draw2DMesh mesh;
    Gl2DProgram program;
    GlTextureCache textures;
    std::unique_ptr<Texture> white;  // bound for batches of shapes alone
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    size_t indexedQuads = 0;         // quads the index buffer covers
    bool started = false, broken = false;
    int drawCalls = 0;
};

} // namespace platform
