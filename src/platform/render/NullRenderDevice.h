#pragma once
// A render device that draws nothing and remembers what it was given during the last frame:
// the camera passes in order, each batch with its mesh, material, instance count and how its
// main texture was to be sampled at that moment, and the particle count. Headless runs use it,
// and tests assert on it.
#include "platform/math/Vector2.h"
#include "platform/render/RenderDevice.h"

#include <vector>

namespace platform {

class Texture;

class NullRenderDevice final : public RenderDevice {
public:
    struct BatchRecord {
        size_t camera;  // index into cameras
        const Mesh* mesh;
        const Material* material;
        size_t instances;
        size_t firstInstance;    // index into instanceColors, when they are recorded
        const Texture* texture;  // null when the material has no Texture as its main texture
        Vector2 textureOffset;   // uv units
        Vector2 textureScale;
    };

    void BeginFrame(int width, int height) override;
    void BeginCamera(const CameraPass& pass) override;
    void DrawInstanced(const MeshBatch& batch) override;
    void DrawParticles(const ParticleBatch& batch) override;
    void EndFrame() override { ++framesEnded; }

    // Instances drawn in this material this frame, over every camera and mesh: those of its own
    // batches if it is textured, otherwise those in plain batches that have its colour (which
    // needs recordColors).
    size_t InstancesOf(const Material* material) const;

    bool recordColors = false;        // keep each instance's colour: tests set it, headless runs need not pay

    int width = 0, height = 0;        // the last frame's screen size, pixels
    int framesEnded = 0;              // since the device was made
    int drawCalls = 0;                // this frame: batches plus particle draws
    size_t particles = 0;             // this frame
    std::vector<CameraPass> cameras;  // this frame, in drawing order
    std::vector<BatchRecord> batches; // this frame, in drawing order
    std::vector<Color> instanceColors;  // this frame, batch by batch, with recordColors
};

} // namespace platform
