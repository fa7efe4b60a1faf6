#pragma once
// Draws a batch of particles as camera-facing soft quads in one instanced draw, blended over
// the scene without writing depth. Part of GlRenderDevice; call with a current context. The
// shader program is built on the first draw; one that fails is logged once and draws nothing.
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

    void SetCamera(const CameraPass& pass, const Matrix4x4& viewProjection);  // for the draws that follow
    void Draw(const ParticleBatch& batch, GlBufferPool& buffers);

private:
    bool Ready();
    void SetUniforms() const;

    struct Uniforms {
        int viewProjection = -1, right = -1, up = -1, position = -1;
    };
    GlProgram program;
    Uniforms uniforms;  // looked up once, when the program is built
    bool tried = false;
    CameraPass camera;
    Matrix4x4 cameraViewProjection;
    unsigned vertexArray = 0, cornerBuffer = 0;
};

} // namespace platform
