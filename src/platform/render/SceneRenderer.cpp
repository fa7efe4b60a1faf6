/*
 * Draws one frame per call, from the index refresh through the cameras in order to the overlay.
 * Each camera opens its pass on the device, fills the shared batch queue with the renderers it
 * sees near its span of world z, submits it, and then does the same with its particles. The
 * counters start again with each frame and add up over its cameras.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RendererIndex.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// The least and the greatest world z of the view volume's eight corners; all of z when the
// matrix cannot be turned back into world space.
void SpanAlongZ(const Matrix4x4& viewProjection, float& zMin, float& zMax) {
    zMin = -std::numeric_limits<float>::infinity();
    zMax = std::numeric_limits<float>::infinity();
    const Matrix4x4 clipToWorld = viewProjection.Inverse();
    if (clipToWorld == Matrix4x4{}) return;
    float low = zMax, high = zMin;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the number pick the side in x, y and z: corner 5 is binary 101, so it
        // gives (1, -1, 1).
        const Vector3 clip{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const float z = clipToWorld.MultiplyPoint(clip).z;
        low = std::min(low, z);
        high = std::max(high, z);
    }
    // One infinite bound leaves both ends open, so the camera then visits every bucket.
    if (std::isfinite(low) && std::isfinite(high)) {
        zMin = low;
        zMax = high;
    }
}

} // namespace

SceneRenderer::SceneRenderer(RenderDevice& target) : device(target) {
    fallbackMaterial.name = "Fallback";
    fallbackMaterial.SetMainColor({0.8f, 0.8f, 0.8f, 1});
}

void SceneRenderer::RenderFrame() {
    stats = {};
    device.BeginFrame(Screen::SurfaceWidth(), Screen::SurfaceHeight());
    // Once per frame and before any camera: the index counts these calls to tell when a mover has
    // settled, so refreshing per camera would shorten that wait.
    RendererIndex::Shared().Refresh();
    const FrameLighting lighting = RenderSettings::Gather();
    Camera::CollectInDrawOrder(cameras);
    for (const Camera* camera : cameras) RenderCamera(*camera, lighting);
    if (drawOverlay) drawOverlay();
    device.EndFrame();
}

void SceneRenderer::RenderCamera(const Camera& camera, const FrameLighting& lighting) {
    const Transform& t = camera.GetTransform();
    const CameraPass pass{camera.PixelRect(), camera.clearFlags, camera.backgroundColor, camera.ViewMatrix(),
                          camera.ProjectionMatrix(), t.Position(), t.Right(), t.Up(), lighting};
    device.BeginCamera(pass);
    QueueVisible(camera, pass.projection * pass.view);
    stats.instances += batches.InstanceCount();
    stats.drawCalls += batches.Submit(device);
    particles.Collect(camera);
    stats.particles += particles.Count();
    stats.drawCalls += particles.Submit(device);
    ++stats.cameras;
}

void SceneRenderer::QueueVisible(const Camera& camera, const Matrix4x4& viewProjection) {
    batches.Clear(camera.GetTransform().Position());
    CameraView view(camera, viewProjection, fallbackMaterial, batches);
    float zMin = 0, zMax = 0;
    SpanAlongZ(viewProjection, zMin, zMax);
    RendererIndex& index = RendererIndex::Shared();
    const size_t visited = index.ForEachNear(
        zMin, zMax, [&](MeshRenderer& renderer) { view.Queue(renderer); },
        [&](RendererBucket& bucket) { bucket.Queue(view); });
    // With 100 renderers indexed, 70 visited and 20 of those rejected by the view, this adds 30 +
    // 20 = 50.
    stats.culled += index.Count() - visited + view.culled;
}

} // namespace platform
