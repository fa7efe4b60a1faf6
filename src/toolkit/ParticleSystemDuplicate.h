#pragma once
// A handle on a copied particle effect with chained set-up calls, as
// CustomParticleSystemExtensions::Duplicate returns it:
//
//   CustomParticleSystemExtensions::Duplicate(*puff).Position(hit).SetActive(true).Play().Destroy(2);
//
// It owns nothing: the effect belongs to its scene object. Once that object is gone each call
// logs one warning and does nothing, so a chain never touches a destroyed effect.
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleEffect.h"

class ParticleSystemDuplicate {
public:
    explicit ParticleSystemDuplicate(platform::ParticleEffect* ps);

    ParticleSystemDuplicate& SetActive(bool active);             // shows or hides the effect's object
    ParticleSystemDuplicate& Play();                             // ParticleEffect::Play
    ParticleSystemDuplicate& Destroy(float time);                // destroys the object after `time` scaled seconds
    ParticleSystemDuplicate& Position(platform::Vector3 position);  // world units
    ParticleSystemDuplicate& Parent(platform::Transform* parent);   // keeps local position, rotation and scale

    platform::ParticleEffect* Effect() const { return ps.Get(); }  // nullptr once destroyed

private:
    platform::ParticleEffect* Live(const char* operation) const;

    platform::Ref<platform::ParticleEffect> ps;
};
