/*
 * Moves, ages and spawns the particles of one emitter on the CPU. Each update passes the frame
 * time to Simulate, which first ages what is out and then, while emitting, adds what the current
 * cycle owes. Bursts and the steady stream both go through Emit, which holds the cap on live
 * particles and places new ones from the emitter's world pose.
 */
#include "platform/render/ParticleEffect.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/data/Field.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace platform {

LIFESPAN_REGISTER_COMPONENT(ParticleEffect)

const std::vector<ParticleEffect*>& ParticleEffect::All() { return InstanceList<ParticleEffect>::All(); }

void ParticleEffect::Awake() {
    // Seeded before Play, whose burst already draws from this source.
    random.SetSeed(Rng().NextUInt());
    particles.reserve(static_cast<size_t>(std::max(maxParticles, 0)));  // a burst mid-flight then finds its room
    if (playOnAwake) Play();
}

void ParticleEffect::Update() { Simulate(Time::DeltaTime()); }

void ParticleEffect::Play() {
    emitting = true;
    cycleTime = 0;
    owed = 0;
    Emit(burstCount);
}

void ParticleEffect::Stop() { emitting = false; }

void ParticleEffect::Clear() { particles.clear(); }

void ParticleEffect::Simulate(float seconds) {
    if (seconds <= 0) return;
    Age(seconds);
    if (emitting) EmitDuringCycle(seconds);
}

void ParticleEffect::Age(float seconds) {
    for (Particle& p : particles) {
        p.age += seconds;
        // Velocity changes before position, so the step moves with the new speed.
        p.velocity.y -= gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEffect::EmitDuringCycle(float seconds) {
    const float cycle = std::max(duration, 0.01f);
    const float active = std::min(seconds, cycle - cycleTime);  // the part of the step inside this cycle
    // Whole particles are emitted and the fraction waits: at rate 40 and steps of 0.016 s, owed
    // goes 0.64 (none), then 1.28 (one, 0.28 kept).
    owed += emissionRate * std::max(active, 0.0f);
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    Emit(due);
    cycleTime += seconds;
    if (cycleTime < cycle) return;
    if (!looping) {
        emitting = false;
        return;
    }
    // Keeps the overshoot so that cycles stay in time; a step over several cycles still gives one
    // burst.
    cycleTime = std::fmod(cycleTime, cycle);
    Emit(burstCount);
}

void ParticleEffect::Emit(int count) {
    // Negative when maxParticles was lowered below the number alive; what is cut here is not owed
    // later.
    count = std::min(count, maxParticles - static_cast<int>(particles.size()));
    // Most steps of a steady stream owe no particle; the emitter's world pose may be stale then.
    if (count <= 0) return;
    const Transform& t = GetTransform();
    const Vector3 origin = t.Position();
    const Quaternion rotation = t.Rotation();
    for (int i = 0; i < count; ++i) {
        Particle p;
        const Vector3 direction = rotation * RandomDirection(spread);
        // The cube root fills the ball evenly: 0.125 gives half the radius, which encloses an
        // eighth of the volume.
        p.position = origin + RandomDirection(180) * (shapeRadius * std::cbrt(random.Value()));
        p.velocity = direction * startSpeed;
        p.lifetime = std::max(lifetime, 0.01f);
        particles.push_back(p);
    }
}

// A direction within `degrees` of +z, spread evenly over that part of the sphere.
Vector3 ParticleEffect::RandomDirection(float degrees) {
    const float cosSpread = std::cos(Mathf::Clamp(degrees, 0.0f, 180.0f) * Mathf::Deg2Rad);
    // Slices of equal height on a sphere have equal area, so an even cosine gives even directions.
    const float cosAngle = random.Range(cosSpread, 1.0f);
    const float sinAngle = std::sqrt(std::max(0.0f, 1 - cosAngle * cosAngle));
    const float around = random.Range(0.0f, 360.0f) * Mathf::Deg2Rad;
    return {sinAngle * std::cos(around), sinAngle * std::sin(around), cosAngle};
}

// Emit keeps lifetime at 0.01 or more and Age removes expired particles, so the ratio stays below
// 1 for live ones.
float ParticleEffect::SizeOf(const Particle& particle) const {
    return Mathf::Lerp(startSize, endSize, particle.age / particle.lifetime);
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
    return Color::Lerp(startColor, endColor, particle.age / particle.lifetime);
}

void ParticleEffect::Fields(FieldVisitor& f) {
    f("playOnAwake", playOnAwake);
    f("looping", looping);
    f("duration", duration);
    f("burstCount", burstCount);
    f("emissionRate", emissionRate);
    f("maxParticles", maxParticles);
    f("lifetime", lifetime);
    f("startSpeed", startSpeed);
    f("spread", spread);
    f("shapeRadius", shapeRadius);
    f("startSize", startSize);
    f("endSize", endSize);
    f("startColor", startColor);
    f("endColor", endColor);
    f("gravity", gravity);
    f("stretch", stretch);
}

} // namespace platform
