/*
 * Draws nothing and keeps a record of the frame's cameras, batches and counts instead. BeginFrame
 * empties it, and each batch is tied to the camera begun last.
 */
#include "platform/render/NullRenderDevice.h"

#include "platform/render/Material.h"
#include "platform/render2d/Texture.h"

#include <cassert>

namespace platform {

void NullRenderDevice::BeginFrame(int frameWidth, int frameHeight) {
    width = frameWidth;
    height = frameHeight;
    drawCalls = 0;
    particles = 0;
    cameras.clear();
    batches.clear();
    instanceColors.clear();
}

void NullRenderDevice::BeginCamera(const CameraPass& pass) { cameras.push_back(pass); }

void NullRenderDevice::DrawInstanced(const MeshBatch& batch) {
    assert(!cameras.empty() && "DrawInstanced before any BeginCamera: begin a camera pass first");
    assert(batch.material && "DrawInstanced without a material: the scene renderer always supplies one");
    const Material& material = *batch.material;
    // The size of instanceColors is taken before this batch's colours are appended, so it marks
    // where they start: after a first batch of 3, the second starts at 3.
    batches.push_back({cameras.size() - 1, batch.mesh, batch.material, batch.count, instanceColors.size(),
                       dynamic_cast<const Texture*>(material.MainTexture()), material.MainTextureOffset(),
                       material.MainTextureScale()});
    if (recordColors) {
        for (const InstanceSpan& span : batch.spans) {
            for (size_t i = 0; i < span.count; ++i) instanceColors.push_back(span.first[i].color);
        }
    }
    ++drawCalls;
}

void NullRenderDevice::DrawParticles(const ParticleBatch& batch) {
    particles += batch.count;
    ++drawCalls;
}

size_t NullRenderDevice::InstancesOf(const Material* material) const {
    size_t count = 0;
    for (const BatchRecord& batch : batches) {
        // With a texture on either side, colour is not enough to tell materials apart, so the
        // batch counts whole or not at all.
        if (material->MainTexture() || batch.material->MainTexture()) {
            if (batch.material == material) count += batch.instances;
            continue;
        }
        assert(recordColors && "InstancesOf a plain material counts by colour: set recordColors before the frame");
        // Plain materials can share a batch, so each instance's colour is compared rather than the
        // batch's material; two plain materials of equal colour are therefore counted together.
        for (size_t i = 0; i < batch.instances; ++i) count += instanceColors[batch.firstInstance + i] == material->MainColor();
    }
    return count;
}

} // namespace platform
