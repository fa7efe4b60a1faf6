#include "toolkit/CustomParticleSystemExtensions.h"

#include "platform/core/SceneObject.h"
#include "platform/data/Instantiate.h"

namespace CustomParticleSystemExtensions {

ParticleSystemDuplicate Duplicate(const platform::ParticleEffect& ps_original) {
    const platform::Transform& source = ps_original.GetTransform();
    // A copy keeps the source's local scale; only the pose is given in world terms.
    platform::SceneObject& copy = platform::Instantiate(ps_original.GetSceneObject(), source.Position(), source.Rotation());
    return ParticleSystemDuplicate(copy.GetComponent<platform::ParticleEffect>());
}

} // namespace CustomParticleSystemExtensions
