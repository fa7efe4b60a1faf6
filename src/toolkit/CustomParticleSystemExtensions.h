#pragma once
// A fresh copy of a particle effect's object, wrapped for chained set-up:
//
//   CustomParticleSystemExtensions::Duplicate(*puffTemplate).Position(hit).Play().Destroy(1.5f);
//
// The copy sits at the root of the active scene with the source's world position and rotation
// and its local scale. Duplicate neither plays, shows nor hides it: the copy starts as copying
// leaves it (an effect that plays on awake starts playing).
#include "platform/render/ParticleEffect.h"
#include "toolkit/ParticleSystemDuplicate.h"

namespace CustomParticleSystemExtensions {

ParticleSystemDuplicate Duplicate(const platform::ParticleEffect& ps_original);  // needs a current runtime

} // namespace CustomParticleSystemExtensions
