#pragma once
// Draws the scene through a RenderDevice, as step 6 of the frame: every enabled camera in depth
// order, each with the mesh renderers it sees (culling mask, object layer, bounding sphere
// against its view volume) grouped into one instanced draw per mesh (per mesh and material for
// textured materials), then its particles; then the overlay (the 2D layer of quads and text)
// over everything.
//
//   SceneRenderer renderer(device);
//   engine.runtime.render = [&] { renderer.RenderFrame(); };
#include "platform/render/BatchQueue.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleQueue.h"
#include "platform/render/RenderDevice.h"

#include <functional>
#include <vector>

namespace platform {

class Camera;

class SceneRenderer {
public:
    struct Stats {
        int cameras = 0;
        int drawCalls = 0;       // instanced mesh draws plus particle draws, overlay not included
        size_t instances = 0;    // mesh instances drawn, summed over cameras
        // Renderers a camera's view volume left out, summed over cameras: those tested against
        // it, those of buckets wholly outside it, and those the index left unvisited (out of its
        // reach along z, or on inactive objects).
        size_t culled = 0;
        size_t particles = 0;
    };

    explicit SceneRenderer(RenderDevice& device);

    void RenderFrame();                 // at frame step 6
    std::function<void()> drawOverlay;  // after the last camera, before the frame ends
    const Stats& LastFrame() const { return stats; }

private:
    void RenderCamera(const Camera& camera, const FrameLighting& lighting);
    void QueueVisible(const Camera& camera, const Matrix4x4& viewProjection);

    RenderDevice& device;
    Material fallbackMaterial;
    std::vector<Camera*> cameras;
    BatchQueue batches;
    ParticleQueue particles;
    Stats stats;
};

} // namespace platform
