#pragma once
// One kind of the renderer's lit mesh program (see GlShaderSources.h): plain, where a pixel only
// takes its vertices' lit colour, or textured. GlRenderDevice keeps one of each, gives both the
// camera's matrices and light at each pass and picks one per batch. Call with a current context.
#include "platform/render/RenderDevice.h"
#include "platform/render/gl/GlProgram.h"

namespace platform {

class GlLitProgram {
public:
    bool Build(bool textured);  // false, with the driver's message logged, on failure
    bool Valid() const { return program.Valid(); }
    void Use() const { program.Use(); }
    void SetCamera(const CameraPass& pass, const Matrix4x4& viewProjection) const;  // makes it current
    void SetTextureTransform(Vector2 scale, Vector2 offset) const;  // textured kind; while current

private:
    GlProgram program;
    int textureTransform = -1;  // looked up once: it changes every batch
};

} // namespace platform
