/*
 * Runs a frame in a fixed order: BeginFrame clears the screen and sets depth, culling and blend
 * state, BeginCamera limits drawing to a region and passes the camera on, the draw methods issue
 * batches, and EndFrame sweeps the caches. Mesh instances and particles are streamed through one
 * buffer pool, which BeginFrame rewinds. The state from BeginFrame is not set again for each draw,
 * so a draw that changes it has to put it back.
 */
#include "platform/render/gl/GlApi.h"

#include "platform/render/gl/GlRenderDevice.h"

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Screen.h"
#include "platform/render2d/Texture.h"

namespace platform {
namespace {

// What shows where no camera draws, the bands beside the game area included: a quiet blue-grey
// rather than black.
constexpr Color EMPTY_SCREEN{0.45f, 0.5f, 0.58f, 1};

void SetRegion(const Rect& pixels) {
    const int x = Mathf::RoundToInt(pixels.x), y = Mathf::RoundToInt(pixels.y);
    // Edges are rounded, not sizes, so that neighbouring regions meet without a gap. From x 10.4
    // to 20.8 the region runs from 10 to 21 and is 11 wide, and a neighbour starting at 20.8 also
    // starts at 21.
    const int width = Mathf::RoundToInt(pixels.xMax()) - x, height = Mathf::RoundToInt(pixels.yMax()) - y;
    glViewport(Screen::OriginX() + x, Screen::OriginY() + y, width, height);
    glScissor(Screen::OriginX() + x, Screen::OriginY() + y, width, height);
}

// glClear obeys the scissor rectangle, so SetRegion has to come first to keep the clear inside
// this camera's region.
void Clear(const CameraPass& pass) {
    if (pass.clearFlags == CameraClearFlags::Nothing) return;
    GLbitfield mask = GL_DEPTH_BUFFER_BIT;
    if (pass.clearFlags == CameraClearFlags::SolidColor) {
        const Color c = pass.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    glClear(mask);
}

} // namespace

GlRenderDevice::GlRenderDevice() {
    plainLit.Build(false);
    texturedLit.Build(true);
    if (!Valid()) Log::Error("the GL renderer has no working shaders; frames will show only their clear colours");
}

void GlRenderDevice::BeginFrame(int width, int height) {
    streams.Rewind();
    drawCalls = 0;
    // The scissor test would confine the clear below to a camera's region, and the whole screen is
    // wanted.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(EMPTY_SCREEN.r, EMPTY_SCREEN.g, EMPTY_SCREEN.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
}

void GlRenderDevice::BeginCamera(const CameraPass& pass) {
    glEnable(GL_SCISSOR_TEST);
    SetRegion(pass.pixelRect);
    Clear(pass);
    // The view applies first and the projection second, as matrices act on column vectors from the
    // right.
    const Matrix4x4 viewProjection = pass.projection * pass.view;
    split.SetCamera(pass);
    // Both programs get the camera, since uniforms belong to a program and a batch may pick
    // either.
    plainLit.SetCamera(pass, viewProjection);
    texturedLit.SetCamera(pass, viewProjection);
    particles.SetCamera(pass, viewProjection);
}

void GlRenderDevice::DrawInstanced(const MeshBatch& batch) {
    if (batch.count == 0) return;
    UseMaterial(*batch.material);
    if (!batch.mesh->FarStandIn()) {
        Draw(*batch.mesh, Joined(batch), batch.count);
        return;
    }
    const size_t meshes = split.Split(*batch.mesh, batch.spans);
    // One source batch can become several draws here, one for each mesh that received instances;
    // Draw skips the empty ones.
    for (size_t k = 0; k < meshes; ++k) Draw(split.MeshOf(k), split.InstancesOf(k).data(), split.InstancesOf(k).size());
}

// A batch of one span is streamed from where it lies.
const InstanceData* GlRenderDevice::Joined(const MeshBatch& batch) {
    if (batch.spans.size() == 1) return batch.spans[0].first;
    // Clearing keeps the vector's memory for the next batch. Spans of 3 and 2 instances become 5
    // in a row, and the returned pointer holds until the next call that joins.
    joined.clear();
    for (const InstanceSpan& span : batch.spans) joined.insert(joined.end(), span.first, span.first + span.count);
    return joined.data();
}

void GlRenderDevice::Draw(const Mesh& mesh, const InstanceData* instances, size_t count) {
    if (count == 0) return;
    const GlMeshCache::Entry& entry = meshes.Prepare(mesh);
    if (entry.indexCount == 0) return;
    glBindVertexArray(entry.vertexArray);
    // BindInstances writes into the bound vertex array, so the bind above must come after Prepare,
    // which leaves none bound when it uploads.
    GlMeshCache::BindInstances(streams.Fill(instances, count * sizeof(InstanceData)));
    glDrawElementsInstanced(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    glBindVertexArray(0);
    ++drawCalls;
}

// A main texture that is some other kind of asset draws as no texture, like the 2D renderer's.
void GlRenderDevice::UseMaterial(const Material& material) {
    const auto* texture = dynamic_cast<const Texture*>(material.MainTexture());
    if (!texture) {
        plainLit.Use();
        return;
    }
    // Made current before the transform is set, because that uniform goes to the program in use.
    texturedLit.Use();
    textures.Bind(*texture);
    texturedLit.SetTextureTransform(material.MainTextureScale(), material.MainTextureOffset());
}

void GlRenderDevice::DrawParticles(const ParticleBatch& batch) {
    if (batch.count == 0) return;
    particles.Draw(batch, streams);
    ++drawCalls;
}

void GlRenderDevice::EndFrame() {
    glDisable(GL_SCISSOR_TEST);
    // Sweeping waits until the frame's draws are issued, and frees the copies of meshes destroyed
    // since the last sweep.
    meshes.Sweep();
    textures.Sweep();
}

} // namespace platform
