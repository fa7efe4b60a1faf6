#include "toolkit/CustomParticleSystemExtensions.h"

#include "platform/core/SceneObject.h"
#include "platform/data/Instantiate.h"

namespace CustomParticleSystemExtensions {

ParticleSystemDuplicate Duplicate(const platform::ParticleEffect& ps_original) {
    const platform::Transform& source = ps_original.GetTransform();
    platform::SceneObject& copy = platform::Instantiate(ps_original.GetSceneObject(), source.Position(), source.Rotation());
    copy.GetTransform().SetLocalScale(source.LocalScale());
    return ParticleSystemDuplicate(copy.GetComponent<platform::ParticleEffect>());
}

} // namespace CustomParticleSystemExtensions
