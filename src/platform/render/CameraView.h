#pragma once
// What one camera's pass gathers into its batches: the renderers it sees, each tested on its own
// (Queue) or a bucket's ready instances taken whole (see RendererBucket). The scene renderer
// makes one per camera and frame.
//
//   CameraView view(camera, viewProjection, fallbackMaterial, batches);
//   view.Queue(renderer);   // drawn when drawable, on a layer it sees and inside its volume
#include "platform/core/Layers.h"
#include "platform/render/BatchQueue.h"
#include "platform/render/Frustum.h"

#include <cstddef>

namespace platform {

class Camera;
class Material;
class Mesh;
class MeshRenderer;
struct RendererPlacement;

class CameraView {
public:
    CameraView(const Camera& camera, const Matrix4x4& viewProjection, const Material& fallback, BatchQueue& batches);

    void Queue(MeshRenderer& renderer);
    // A renderer known to be drawable for this camera, with its instance made ready: queued when
    // its sphere meets the volume, or at once when `inside` (its bucket lies wholly within).
    void QueueReady(const Mesh& mesh, const Material& material, const InstanceData& instance,
                    const RendererPlacement& placement, bool inside);
    bool SeesLayer(int layer) const { return (cullingMask & Layers::Mask(layer)) != 0; }
    // The renderer's material, or the fallback that draws renderers without one.
    const Material& MaterialOr(const Material* material) const { return material ? *material : fallback; }

    const Frustum frustum;
    BatchQueue& batches;
    size_t culled = 0;  // renderers tested against the volume and left out

private:
    bool Meets(const RendererPlacement& placement);  // counts the culled
    void Add(const Mesh& mesh, const Material& material, const InstanceData& instance);

    const unsigned cullingMask;
    const Material& fallback;
};

} // namespace platform
