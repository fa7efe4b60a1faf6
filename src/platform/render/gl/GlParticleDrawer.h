#pragma once
// Draws a batch of particles as camera-facing soft quads in one instanced draw, blended over
// the scene without writing depth. Part of GlRenderDevice; call with a current context.
#include "platform/render/RenderDevice.h"
#include "platform/render/gl/GlBufferPool.h"
#include "platform/render/gl/GlProgram.h"

namespace platform {

class GlParticleDrawer {
public:
    GlParticleDrawer();
    ~GlParticleDrawer();
    GlParticleDrawer(const GlParticleDrawer&) = delete;
    GlParticleDrawer& operator=(const GlParticleDrawer&) = delete;

    bool Valid() const { return program.Valid(); }
    void SetCamera(const CameraPass& pass, const Matrix4x4& viewProjection);
    void Draw(const ParticleBatch& batch, GlBufferPool& buffers);

private:
    GlProgram program;
    unsigned vertexArray = 0, cornerBuffer = 0;
};

} // namespace platform
