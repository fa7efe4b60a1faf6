#pragma once
// Gathers the particles one camera sees into a single batch, sorted back to front so that the
// soft edges blend in the right order.
#include "platform/render/RenderDevice.h"

#include <vector>

namespace platform {

class Camera;

class ParticleQueue {
public:
    // Every particle of the enabled effects on active objects in live scenes whose layer the
    // camera draws.
    void Collect(const Camera& camera);
    int Submit(RenderDevice& device);  // one DrawParticles when there is anything; returns draws
    size_t Count() const { return instances.size(); }

private:
    std::vector<ParticleInstance> instances;
};

} // namespace platform
