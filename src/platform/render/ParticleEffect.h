#pragma once
// A small CPU particle system drawn as camera-facing quads with a soft round sprite: enough for
// a puff (a burst of soft round particles) and for speed lines (a steady stream of thin streaks
// stretched along their velocity). Particles live in world space: moving the emitter leaves
// the ones already out where they are. The simulation runs in Update with the scaled frame time
// and draws from the effect's own random source (seeded from the runtime's), so a run repeats
// exactly.
//
//   puff:        burstCount 12, emissionRate 0, lifetime 0.6, startSize 0.5, endSize 1.2, spread 180
//   speed lines: burstCount 0, emissionRate 40, looping, stretch 0.08, startSize 0.04, shapeRadius 2
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"
#include "platform/render/InstanceList.h"

#include <vector>

namespace platform {

class ParticleEffect final : public Behaviour {
    LIFESPAN_TYPE(ParticleEffect)
public:
    struct Particle {
        Vector3 position, velocity;  // world units, world units per second
        float age = 0, lifetime = 1; // seconds
    };

    bool playOnAwake = true;
    bool looping = false;        // start a new cycle (and burst) each `duration` seconds
    float duration = 1;          // seconds of one emission cycle
    int burstCount = 10;         // particles at the start of each cycle
    float emissionRate = 0;      // particles per second during a cycle
    int maxParticles = 200;      // alive at once; emission beyond it is dropped
    float lifetime = 1;          // seconds
    float startSpeed = 2;        // world units per second
    float spread = 180;          // degrees from the emitter's forward; 180 goes every way
    float shapeRadius = 0;       // particles start anywhere within this distance of the emitter
    float startSize = 0.3f, endSize = 0.3f;  // world units across, over each particle's life
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float gravity = 0;           // world units per second squared, downwards
    float stretch = 0;           // seconds of travel a streak spans; 0 draws round particles

    void Play();                 // starts a cycle now (bursting at once); a playing effect restarts
    void Stop();                 // stops emitting; particles already out live their life
    void Clear();                // removes every particle
    bool IsPlaying() const { return emitting || !particles.empty(); }
    bool IsEmitting() const { return emitting; }

    void Simulate(float seconds);  // one step; Update calls it with Time::DeltaTime()
    const std::vector<Particle>& Particles() const { return particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    static const std::vector<ParticleEffect*>& All();  // every effect that exists, live or not

    void Awake() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

private:
    void Age(float seconds);
    void EmitDuringCycle(float seconds);
    void Emit(int count);
    Vector3 RandomDirection(float degrees);

    std::vector<Particle> particles;
    Random random;
    float cycleTime = 0;
    float owed = 0;  // fractional particles carried to the next step
    bool emitting = false;
    InstanceList<ParticleEffect>::Entry listed{this};
};

} // namespace platform
