// The particle effect: bursts, steady emission, cycles, stopping, its limits, its motion and
// its repeatability from the runtime's seed.
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "support/MathExpect.h"
#include "platform/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using platform::test::Near;

namespace {

// An effect that does not start by itself, so each test says when it plays.
ParticleEffect& MakeEffect(Vector3 position = {}) {
    // The object is live as soon as it is created, so adding the component already plays the
    // default burst. Stop ends the emission and Clear removes the particles that are out; both are
    // needed for an empty start.
    SceneObject& object = SceneObject::Create("Effect");
    object.GetTransform().SetPosition(position);
    auto* effect = object.AddComponent<ParticleEffect>();
    effect->Stop();
    effect->Clear();
    return *effect;
}

TEST(ParticleEffect, PlaysOnAwakeWithItsBurstUnlessToldNot) {
    Runtime runtime;
    auto* playing = SceneObject::Create("Puff").AddComponent<ParticleEffect>();  // awake at once
    EXPECT_TRUE(playing->IsEmitting());
    EXPECT_EQ(playing->Particles().size(), 10u) << "the default burst, at once";
    // Built outside the runtime, this object wakes when it is attached. That leaves time to change
    // playOnAwake, which would be too late on a live object.
    auto quiet = std::make_unique<SceneObject>("Quiet");
    auto* idle = quiet->AddComponent<ParticleEffect>();
    idle->playOnAwake = false;
    runtime.Attach(std::move(quiet));
    EXPECT_FALSE(idle->IsPlaying());
}

// At 0.3 s the 0.25 s cycle is over but the particles, which live 0.5 s, remain. At 0.55 s they
// have expired too, and the effect stops counting as playing.
TEST(ParticleEffect, ABurstLivesItsLifetimeAndThenTheEffectEnds) {
    Runtime runtime;
    ParticleEffect& puff = MakeEffect();
    puff.burstCount = 12;
    puff.lifetime = 0.5f;
    puff.duration = 0.25f;
    puff.Play();
    EXPECT_EQ(puff.Particles().size(), 12u);
    puff.Simulate(0.3f);
    EXPECT_FALSE(puff.IsEmitting()) << "one cycle of 0.25 s, not looping";
    EXPECT_TRUE(puff.IsPlaying()) << "its particles are still out";
    EXPECT_EQ(puff.Particles().size(), 12u);
    puff.Simulate(0.25f);
    EXPECT_TRUE(puff.Particles().empty());
    EXPECT_FALSE(puff.IsPlaying());
}

TEST(ParticleEffect, EmitsAtItsRateDuringACycleAndLoopsWithANewBurst) {
    Runtime runtime;
    ParticleEffect& lines = MakeEffect();
    lines.burstCount = 0;
    lines.emissionRate = 8;
    lines.duration = 1;
    lines.lifetime = 10;
    lines.Play();
    // Four steps of 0.25 s add up to exactly one cycle, at two particles a step. The long lifetime
    // keeps them all countable.
    for (int i = 0; i < 4; ++i) lines.Simulate(0.25f);
    EXPECT_EQ(lines.Particles().size(), 8u);
    EXPECT_FALSE(lines.IsEmitting());

    lines.looping = true;
    lines.burstCount = 3;
    // Removes the 8 particles of the first part, so that the next count starts from nothing.
    lines.Clear();
    lines.Play();  // burst of 3 now
    for (int i = 0; i < 4; ++i) lines.Simulate(0.25f);  // 8 over the cycle, then the next cycle's burst
    EXPECT_EQ(lines.Particles().size(), 3u + 8u + 3u);
    EXPECT_TRUE(lines.IsEmitting());
}

TEST(ParticleEffect, StopEndsEmissionButLetsParticlesLive) {
    Runtime runtime;
    ParticleEffect& lines = MakeEffect();
    lines.burstCount = 0;
    lines.emissionRate = 20;
    lines.looping = true;
    lines.lifetime = 1;
    lines.Play();
    // 20 a second for half a second makes 10.
    lines.Simulate(0.5f);
    ASSERT_EQ(lines.Particles().size(), 10u);
    lines.Stop();
    lines.Simulate(0.5f);
    EXPECT_EQ(lines.Particles().size(), 10u) << "nothing new, nothing old enough to go";
    // By now 1.6 s have passed. Emission ended at 0.5 s, so the youngest particle is at least 1.1
    // s old and past its 1 s lifetime.
    lines.Simulate(0.6f);
    EXPECT_TRUE(lines.Particles().empty());
}

// The burst of 9 is cut to 5, and the 50 particles due in the following half second find no room
// either.
TEST(ParticleEffect, NeverHoldsMoreThanItsLimit) {
    Runtime runtime;
    ParticleEffect& effect = MakeEffect();
    effect.maxParticles = 5;
    effect.burstCount = 9;
    effect.emissionRate = 100;
    effect.lifetime = 10;
    effect.Play();
    effect.Simulate(0.5f);
    EXPECT_EQ(effect.Particles().size(), 5u);
}

TEST(ParticleEffect, ParticlesFlyFromTheEmitterAlongItsForwardAndFall) {
    Runtime runtime;
    ParticleEffect& jet = MakeEffect({1, 2, 3});
    jet.GetTransform().SetEulerAngles({0, 90, 0});  // forward is +x
    // Without spread each velocity is exactly forward times the start speed, so it can be checked
    // against one value.
    jet.spread = 0;
    jet.startSpeed = 4;
    jet.gravity = 10;
    jet.burstCount = 3;
    jet.lifetime = 5;
    jet.Play();
    for (const auto& p : jet.Particles()) {
        EXPECT_TRUE(Near(p.position, {1, 2, 3}));
        EXPECT_TRUE(Near(p.velocity, {4, 0, 0}, 1e-5f));
    }
    jet.Simulate(0.5f);
    for (const auto& p : jet.Particles()) {
        EXPECT_TRUE(Near(p.velocity, {4, -5, 0}, 1e-5f));
        // Gravity changes the velocity first and the new velocity then moves the particle: y = 2 +
        // (-5 * 0.5) = -0.5. The exact curve would give 0.75, so this value also pins the order of
        // the two steps.
        EXPECT_TRUE(Near(p.position, {3, -0.5f, 3}, 1e-5f));
    }
}

TEST(ParticleEffect, SpreadAndShapeKeepParticlesWithinTheirBounds) {
    Runtime runtime;
    ParticleEffect& cone = MakeEffect();
    cone.spread = 30;
    cone.shapeRadius = 2;
    cone.burstCount = 200;
    // Keeps the limit from cutting the burst short.
    cone.maxParticles = 200;
    cone.Play();
    const float cos30 = std::cos(30 * 3.14159265f / 180);
    // Nothing has been simulated yet, so these are the starting positions and directions. A
    // direction may lean up to 30 degrees from forward, which means a dot product of at least cos
    // 30, about 0.866.
    for (const auto& p : cone.Particles()) {
        EXPECT_GE(Vector3::Dot(p.velocity.Normalized(), Vector3::Forward()), cos30 - 1e-4f);
        EXPECT_LE(p.position.Magnitude(), 2 + 1e-4f);
    }
}

TEST(ParticleEffect, SizeAndColourFollowEachParticlesAge) {
    Runtime runtime;
    ParticleEffect& effect = MakeEffect();
    effect.startSize = 1;
    effect.endSize = 3;
    effect.startColor = {1, 1, 1, 1};
    effect.endColor = {0, 0.5f, 1, 0};
    // Made by hand, with no emission, at age 1 of 2: halfway. Size is 1 + (3 - 1) * 0.5 = 2 and
    // green goes from 1 to 0.5, so 0.75.
    ParticleEffect::Particle halfway;
    halfway.age = 1;
    halfway.lifetime = 2;
    EXPECT_FLOAT_EQ(effect.SizeOf(halfway), 2);
    EXPECT_EQ(effect.ColorOf(halfway), (Color{0.5f, 0.75f, 1, 0.5f}));
}

// Each call has its own runtime, so the random sequence starts again from the seed. The positions
// are copied out before the runtime and its effect go away.
std::vector<Vector3> PuffPositionsWithSeed(uint64_t seed) {
    Runtime runtime({1.0f / 60, seed});
    ParticleEffect& puff = MakeEffect();
    puff.shapeRadius = 1;
    puff.burstCount = 5;
    puff.Play();
    puff.Simulate(0.1f);
    std::vector<Vector3> positions;
    for (const auto& p : puff.Particles()) positions.push_back(p.position);
    return positions;
}

TEST(ParticleEffect, RepeatsExactlyFromTheSameSeed) {
    EXPECT_EQ(PuffPositionsWithSeed(7), PuffPositionsWithSeed(7));
    EXPECT_NE(PuffPositionsWithSeed(7), PuffPositionsWithSeed(8));
}

TEST(ParticleEffect, UpdateAdvancesWithTheScaledFrameTime) {
    Runtime runtime;
    ParticleEffect& effect = MakeEffect();
    effect.burstCount = 4;
    effect.lifetime = 0.1f;
    effect.Play();
    runtime.timeScale = 0;
    // These 20 steps are more than the 7 that use up the particles below, so an effect that
    // ignored the time scale would already be empty here.
    for (int i = 0; i < 20; ++i) runtime.StepFixed();
    EXPECT_EQ(effect.Particles().size(), 4u) << "paused time holds the particles";
    runtime.timeScale = 1;
    for (int i = 0; i < 7; ++i) runtime.StepFixed();
    EXPECT_TRUE(effect.Particles().empty());
}

} // namespace
