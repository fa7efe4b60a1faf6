/*
 * Turns the live particles of drawable effects into one depth-sorted list per camera, which
 * Collect rebuilds from empty and Submit then hands to the device, so Collect has to run first for
 * each camera.
 */
#include "platform/render/ParticleQueue.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"

#include <algorithm>

namespace platform {
namespace {

bool DrawsFor(const ParticleEffect& effect, const Camera& camera) {
    const SceneObject& object = effect.GetSceneObject();
    return object.IsLive() && effect.IsActiveAndEnabled() && camera.Sees(object.layer);
}

void Append(const ParticleEffect& effect, std::vector<ParticleInstance>& out) {
    for (const ParticleEffect::Particle& p : effect.Particles()) {
        // Velocity times half the stretch time reaches from centre to tip: speed 5 with stretch
        // 0.08 gives 0.2, a streak 0.4 long.
        out.push_back({p.position, effect.SizeOf(p), p.velocity * (effect.stretch * 0.5f), 0, effect.ColorOf(p)});
    }
}

} // namespace

void ParticleQueue::Collect(const Camera& camera) {
    instances.clear();
    for (const ParticleEffect* effect : ParticleEffect::All()) {
        if (DrawsFor(*effect, camera)) Append(*effect, instances);
    }
    const Vector3 eye = camera.GetTransform().Position(), forward = camera.GetTransform().Forward();
    std::sort(instances.begin(), instances.end(), [&](const ParticleInstance& a, const ParticleInstance& b) {
        // Depth is measured along the view direction, not as distance from the eye; the larger
        // depth comes first.
        return Vector3::Dot(a.position - eye, forward) > Vector3::Dot(b.position - eye, forward);
    });
}

int ParticleQueue::Submit(RenderDevice& device) {
    if (instances.empty()) return 0;
    device.DrawParticles({instances.data(), instances.size()});
    return 1;
}

} // namespace platform
