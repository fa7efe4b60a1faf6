/*
 * Draws a frame in two stages: what does not depend on a camera is worked out once, then each
 * camera filters and draws from it. GatherCandidates stores world matrices and bounding spheres,
 * and RenderCamera turns them into mesh batches followed by sorted particles. The batch and
 * particle queues are shared by the cameras and refilled for each, so a camera must be submitted
 * before the next one starts.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"

namespace platform {

SceneRenderer::SceneRenderer(RenderDevice& target) : device(target) {
    fallbackMaterial.name = "Fallback";
    fallbackMaterial.SetMainColor({0.8f, 0.8f, 0.8f, 1});
}

void SceneRenderer::RenderFrame() {
    stats = {};
    device.BeginFrame(Screen::Width(), Screen::Height());
    GatherCandidates();
    const FrameLighting lighting = RenderSettings::Gather();
    Camera::CollectInDrawOrder(cameras);
    for (const Camera* camera : cameras) RenderCamera(*camera, lighting);
    if (drawOverlay) drawOverlay();
    device.EndFrame();
}

void SceneRenderer::GatherCandidates() {
    candidates.clear();
    // Null pairs with the identity matrix below, so leading root objects need no special case.
    const Transform* lastParent = nullptr;  // root objects' parent: the world itself
    Matrix4x4 parentWorld = Matrix4x4::Identity();
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (!renderer->IsDrawable()) continue;
        // Renderers made together usually share a parent (the pieces of one segment): its
        // world matrix is worked out once for the run of them, not once per piece.
        const Transform& t = renderer->GetTransform();
        // Only the previous parent is remembered: parents in the order A, A, B, A cost three
        // matrix computations, not two.
        if (t.Parent() != lastParent) {
            lastParent = t.Parent();
            parentWorld = lastParent ? lastParent->LocalToWorldMatrix() : Matrix4x4::Identity();
        }
        AddCandidate(*renderer, parentWorld * Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale()));
    }
}

void SceneRenderer::AddCandidate(const MeshRenderer& renderer, const Matrix4x4& model) {
    const Mesh* mesh = renderer.mesh.Get();
    const Material* material = renderer.material.Get();
    const Bounds world = mesh->GetBounds().Transformed(model);
    // The length of the extents reaches the box's corners, so the sphere encloses the whole box:
    // extents of 0.5 on each axis give a radius of about 0.87.
    candidates.push_back({mesh, material ? material : &fallbackMaterial, model, world.center, world.extents.Magnitude(),
                          renderer.GetSceneObject().layer});
}

void SceneRenderer::RenderCamera(const Camera& camera, const FrameLighting& lighting) {
    const Transform& t = camera.GetTransform();
    const CameraPass pass{camera.PixelRect(), camera.clearFlags, camera.backgroundColor, camera.ViewMatrix(),
                          camera.ProjectionMatrix(), t.Position(), t.Right(), t.Up(), lighting};
    device.BeginCamera(pass);
    // View applies first, then projection, so the frustum comes out in world space, where the
    // candidates' spheres are.
    QueueVisible(camera, Frustum::FromMatrix(pass.projection * pass.view));
    stats.instances += batches.InstanceCount();
    stats.drawCalls += batches.Submit(device);
    particles.Collect(camera);
    stats.particles += particles.Count();
    stats.drawCalls += particles.Submit(device);
    ++stats.cameras;
}

void SceneRenderer::QueueVisible(const Camera& camera, const Frustum& frustum) {
    batches.Clear();
    for (const Candidate& c : candidates) {
        // A layer the camera ignores is skipped before the culled count, which covers only frustum
        // misses.
        if (!camera.Sees(c.layer)) continue;
        if (frustum.IntersectsSphere(c.centre, c.radius)) batches.Add(*c.mesh, *c.material, c.model);
        else ++stats.culled;
    }
}

} // namespace platform
