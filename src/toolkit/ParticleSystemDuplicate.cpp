/*
 * Forwards chained calls to a particle effect that may be destroyed at any point between them.
 * Each call asks Live for the effect first, acts only if it gets one, and returns the same handle
 * either way, so the chain continues.
 */
#include "toolkit/ParticleSystemDuplicate.h"

#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

#include <string>

namespace {

// Hosted by the effect itself, so destroying its object first simply ends the wait.
platform::Routine DestroyAfter(platform::Ref<platform::SceneObject> object, float seconds) {
    co_await platform::Wait::Seconds(seconds);
    platform::Destroy(object.Get());
}

} // namespace

ParticleSystemDuplicate::ParticleSystemDuplicate(platform::ParticleEffect* effect) : ps(effect) {}

// The operation name goes only into the warning, to show which link of a chain came too late.
platform::ParticleEffect* ParticleSystemDuplicate::Live(const char* operation) const {
    platform::ParticleEffect* effect = ps.Get();
    if (!effect) {
        platform::Log::Warning(std::string("ParticleSystemDuplicate.") + operation +
                               ": the particle effect has been destroyed; the call does nothing");
    }
    return effect;
}

ParticleSystemDuplicate& ParticleSystemDuplicate::SetActive(bool active) {
    if (platform::ParticleEffect* effect = Live("SetActive")) effect->GetSceneObject().SetActive(active);
    return *this;
}

ParticleSystemDuplicate& ParticleSystemDuplicate::Play() {
    if (platform::ParticleEffect* effect = Live("Play")) effect->Play();
    return *this;
}

ParticleSystemDuplicate& ParticleSystemDuplicate::Destroy(float time) {
    platform::ParticleEffect* effect = Live("Destroy");
    if (!effect) return *this;
    if (time <= 0) {
        // The platform prefix is required, because inside this class a plain Destroy names the
        // member function. Zero and negative times both come here.
        platform::Destroy(&effect->GetSceneObject());  // at the end of this frame
    } else {
        // The handle stays usable during the wait, so calls chained after Destroy(2) still reach
        // the effect.
        effect->StartRoutine(DestroyAfter(&effect->GetSceneObject(), time));
    }
    return *this;
}

ParticleSystemDuplicate& ParticleSystemDuplicate::Position(platform::Vector3 position) {
    if (platform::ParticleEffect* effect = Live("Position")) effect->GetTransform().SetPosition(position);
    return *this;
}

ParticleSystemDuplicate& ParticleSystemDuplicate::Parent(platform::Transform* parent) {
    // Because local values are kept, a world position set earlier shifts: an effect at x 5 without
    // a parent ends at x 15 under an unrotated, unscaled parent at x 10. Call Position after
    // Parent to land on a world point.
    if (platform::ParticleEffect* effect = Live("Parent")) effect->GetTransform().SetParent(parent, false);
    return *this;
}
