#pragma once
// A render device that draws nothing and remembers what it was given during the last frame:
// the camera passes in order, each batch with its mesh, material and instance count, and the
// particle count. Headless runs use it, and tests assert on it.
#include "platform/render/RenderDevice.h"

#include <vector>

namespace platform {

class NullRenderDevice final : public RenderDevice {
public:
    struct BatchRecord {
        size_t camera;  // index into cameras
        const Mesh* mesh;
        const Material* material;
        size_t instances;
    };

    void BeginFrame(int width, int height) override;
    void BeginCamera(const CameraPass& pass) override;
    void DrawInstanced(const MeshBatch& batch) override;
    void DrawParticles(const ParticleBatch& batch) override;
    void EndFrame() override { ++framesEnded; }

    // Instances of this material drawn this frame, over every camera and mesh.
    size_t InstancesOf(const Material* material) const;

    int width = 0, height = 0;        // the last frame's screen size, pixels
    int framesEnded = 0;              // since the device was made
    int drawCalls = 0;                // this frame: batches plus particle draws
    size_t particles = 0;             // this frame
    std::vector<CameraPass> cameras;  // this frame, in drawing order
    std::vector<BatchRecord> batches; // this frame, in drawing order
};

} // namespace platform
