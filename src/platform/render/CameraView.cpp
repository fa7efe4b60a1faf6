/*
 * Takes a renderer that Queue has already found drawable, tests its placed sphere against the
 * frustum and hands what passes to the batch queue with its material or the fallback.
 */
#include "platform/render/CameraView.h"

#include "platform/render/Camera.h"
#include "platform/render/RendererIndex.h"

namespace platform {

CameraView::CameraView(const Camera& viewer, const Matrix4x4& viewProjection, const Material& fallbackMaterial,
                       BatchQueue& queue)
    : frustum(Frustum::FromMatrix(viewProjection)), batches(queue), cullingMask(viewer.cullingMask),
      fallback(fallbackMaterial) {}

void CameraView::QueueDrawable(MeshRenderer& renderer, unsigned planes) {
    const RendererPlacement& placement = renderer.Placement();
    // The sphere was made from the placement's mesh, so the index hears of a swapped mesh before
    // the test; `placement` is a reference, so what the index rewrites is what gets tested.
    if (placement.mesh.Id() != renderer.mesh.Id()) RendererIndex::Shared().MeshChanged(renderer);
    if (!Meets(placement, planes)) return;
    const Material& material = MaterialOr(renderer.material.Get());
    batches.Add(*renderer.mesh, material, renderer.GetTransform().LocalToWorldMatrix(), placement.centre,
                placement.radius);
}

bool CameraView::Meets(const RendererPlacement& placement, unsigned planes) {
    if (frustum.IntersectsSphere(placement.centre, placement.radius, planes)) return true;
    ++culled;
    return false;
}

} // namespace platform
