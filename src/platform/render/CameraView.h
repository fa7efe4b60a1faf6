#pragma once
// What one camera's pass gathers into its batches: the renderers it sees, each tested on its own
// (Queue) or a bucket's ready instances taken whole (see RendererBucket). The scene renderer
// makes one per camera and frame.
//
//   CameraView view(camera, viewProjection, fallbackMaterial, batches);
//   view.Queue(renderer);   // drawn when drawable, on a layer it sees and inside its volume
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/render/BatchQueue.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"

#include <cstddef>

namespace platform {

class Camera;
class Material;
class Mesh;

class CameraView {
public:
    CameraView(const Camera& camera, const Matrix4x4& viewProjection, const Material& fallback, BatchQueue& batches);

    // Drawn when drawable, on a layer it sees and inside the volume, as far as `planes` tell. The
    // cheap tests come first and inline: most loose renderers a camera visits fail one of them.
    void Queue(MeshRenderer& renderer, unsigned planes = Frustum::ALL_PLANES) {
        const SceneObject& object = renderer.GetSceneObject();
        if (renderer.enabled && object.ActiveInHierarchy() && SeesLayer(object.layer) && renderer.IsDrawable()) {
            QueueDrawable(renderer, planes);
        }
    }
    // Whether a renderer's bounding sphere meets the view volume, as far as `planes` tell (see
    // Frustum::Classify); those that do not count as culled.
    bool Meets(const RendererPlacement& placement, unsigned planes = Frustum::ALL_PLANES);
    bool SeesLayer(int layer) const { return (cullingMask & Layers::Mask(layer)) != 0; }
    bool SeesLayers(unsigned layers) const { return (layers & ~cullingMask) == 0; }  // every one of a mask
    // The renderer's material, or the fallback that draws renderers without one.
    const Material& MaterialOr(const Material* material) const { return material ? *material : fallback; }

    const Frustum frustum;
    BatchQueue& batches;
    size_t culled = 0;  // renderers tested against the volume and left out

private:
    void QueueDrawable(MeshRenderer& renderer, unsigned planes);

    const unsigned cullingMask;
    const Material& fallback;
};

} // namespace platform
