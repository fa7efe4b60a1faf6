#pragma once
// The GL backend of the renderer (GL 3.3 core, within what GL ES 3.0 also has). Make it once a
// context is current (the window's) and keep it for the context's life:
//
//   GlRenderDevice device;
//   if (!device.Valid()) ...            // a shader failed to build; the reason was logged
//   SceneRenderer renderer(device);
//
// Meshes and textures go to the GPU on first use; every batch is one instanced draw with its
// instances streamed into a buffer of its own from a pool, by the plain lit program or, for a
// textured material, the textured one with the main texture, offset and scale as uniforms.
// Instances of a mesh with a far stand-in that look small take a second draw, of the stand-in.
// Faces wind clockwise, as the meshes do.
#include "platform/render/FarStandInSplit.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/gl/GlBufferPool.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlParticleDrawer.h"
#include "platform/render/gl/GlLitProgram.h"
#include "platform/render/gl/GlTextureCache.h"

#include <vector>

namespace platform {

class GlRenderDevice final : public RenderDevice {
public:
    GlRenderDevice();

    bool Valid() const { return plainLit.Valid() && texturedLit.Valid(); }
    int LastDrawCalls() const { return drawCalls; }  // GL draws since BeginFrame, far stand-ins' included

    void BeginFrame(int width, int height) override;
    void BeginCamera(const CameraPass& pass) override;
    void DrawInstanced(const MeshBatch& batch) override;
    void DrawParticles(const ParticleBatch& batch) override;
    void EndFrame() override;

private:
    void UseMaterial(const Material& material);  // its program, texture and texture transform
    const InstanceData* Joined(const MeshBatch& batch);  // the batch's instances in one array
    void Draw(const Mesh& mesh, const InstanceData* instances, size_t count);

    GlLitProgram plainLit, texturedLit;
    GlBufferPool streams;
    GlMeshCache meshes;
    GlParticleDrawer particles;
    GlTextureCache textures;
    FarStandInSplit split;
    std::vector<InstanceData> joined;  // kept for its memory
    int drawCalls = 0;
};

} // namespace platform
