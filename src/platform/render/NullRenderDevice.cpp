#include "platform/render/NullRenderDevice.h"

#include <cassert>

namespace platform {

void NullRenderDevice::BeginFrame(int frameWidth, int frameHeight) {
    width = frameWidth;
    height = frameHeight;
    drawCalls = 0;
    particles = 0;
    cameras.clear();
    batches.clear();
}

void NullRenderDevice::BeginCamera(const CameraPass& pass) { cameras.push_back(pass); }

void NullRenderDevice::DrawInstanced(const MeshBatch& batch) {
    assert(!cameras.empty() && "DrawInstanced before any BeginCamera: begin a camera pass first");
    batches.push_back({cameras.size() - 1, batch.mesh, batch.material, batch.count});
    ++drawCalls;
}

void NullRenderDevice::DrawParticles(const ParticleBatch& batch) {
    particles += batch.count;
    ++drawCalls;
}

size_t NullRenderDevice::InstancesOf(const Material* material) const {
    size_t count = 0;
    for (const BatchRecord& batch : batches) {
        if (batch.material == material) count += batch.instances;
    }
    return count;
}

} // namespace platform
