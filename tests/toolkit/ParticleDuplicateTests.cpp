/*
 * Checks copying a particle effect through the handle that Duplicate returns: where the copy
 * stands, what its chained calls change, and when it goes away. The handle reaches the copy
 * through Effect(), which turns null once the copy is destroyed, and most checks read the copy's
 * transform or scene object from there. The source is compared or inspected as well, since work on
 * the copy must leave it unchanged. Timed destruction is driven by stepping the test world frame
 * by frame.
 */
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEffect.h"
#include "support/TestSupport.h"
#include "toolkit/CustomParticleSystemExtensions.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A puff under a moved, turned and scaled holder, so that its world and local values differ.
class Duplicates : public ::testing::Test {
protected:
    // Parenting with false keeps local values, and the local pose is then set explicitly. The
    // source's offset (1, 0, 0) is tripled and turned 90 degrees about y, so it stands at (0, 10,
    // -3) in the world, with a world scale of 6 against a local scale of 2.
    Duplicates() {
        holder.GetTransform().SetLocalPosition({0, 10, 0});
        holder.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        holder.GetTransform().SetLocalScale({3, 3, 3});
        source.GetTransform().SetParent(&holder.GetTransform(), false);
        source.GetTransform().SetLocalPosition({1, 0, 0});
        source.GetTransform().SetLocalRotation(Quaternion::Euler(30, 0, 0));
        source.GetTransform().SetLocalScale({2, 2, 2});
        // The object is inactive while the effect is added, so playOnAwake is already false when
        // it is activated again.
        source.SetActive(false);
        puff = source.AddComponent<ParticleEffect>();
        puff->playOnAwake = false;
        source.SetActive(true);
    }
    // Declared first, so the world exists before the two objects below are created and outlives
    // the references to them.
    testing_support::TestWorld world;
    SceneObject& holder = SceneObject::Create("Holder");
    SceneObject& source = SceneObject::Create("Puff");
    ParticleEffect* puff = nullptr;
};

TEST_F(Duplicates, ACopyStandsAtTheSourcesWorldPoseWithItsLocalScaleAndNoParent) {
    ParticleSystemDuplicate duplicate = CustomParticleSystemExtensions::Duplicate(*puff);
    ParticleEffect* copy = duplicate.Effect();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, puff);
    EXPECT_EQ(copy->GetSceneObject().Parent(), nullptr);
    ExpectNear(copy->GetTransform().Position(), source.GetTransform().Position(), "world position");
    EXPECT_LT(Quaternion::Angle(copy->GetTransform().Rotation(), source.GetTransform().Rotation()), 0.01f);
    ExpectNear(copy->GetTransform().LocalScale(), {2, 2, 2}, "the local scale, not the world one");
    EXPECT_FALSE(copy->IsPlaying()) << "duplicating does not play";
    EXPECT_TRUE(copy->GetSceneObject().ActiveSelf());
}

TEST_F(Duplicates, AHiddenSourceGivesAHiddenCopy) {
    source.SetActive(false);
    ParticleSystemDuplicate duplicate = CustomParticleSystemExtensions::Duplicate(*puff);
    EXPECT_FALSE(duplicate.Effect()->GetSceneObject().ActiveSelf()) << "duplicating does not show";
}

TEST_F(Duplicates, ChainedCallsActOnTheCopyOnly) {
    SceneObject& anchor = SceneObject::Create("Anchor");
    anchor.GetTransform().SetLocalPosition({100, 0, 0});
    ParticleSystemDuplicate duplicate = CustomParticleSystemExtensions::Duplicate(*puff);
    ParticleEffect& copy = *duplicate.Effect();
    // Comparing addresses shows that the whole chain returns the same handle, not a copy of it.
    // Play comes after SetActive(false), so emission is also checked on a hidden object.
    EXPECT_EQ(&duplicate.Position({4, 5, 6}).SetActive(false).Play(), &duplicate);
    ExpectNear(copy.GetTransform().Position(), {4, 5, 6}, "Position");
    EXPECT_FALSE(copy.GetSceneObject().ActiveSelf()) << "SetActive(false)";
    EXPECT_TRUE(copy.IsEmitting()) << "Play";
    EXPECT_FALSE(puff->IsEmitting()) << "the source is left alone";
    duplicate.SetActive(true).Parent(&anchor.GetTransform());
    EXPECT_EQ(copy.GetSceneObject().Parent(), &anchor);
    ExpectNear(copy.GetTransform().LocalPosition(), {4, 5, 6}, "Parent keeps the local position");
    ExpectNear(copy.GetTransform().Position(), {104, 5, 6}, "so the world position moves with the parent");
}

TEST_F(Duplicates, DestroyWaitsTheGivenScaledSecondsAndLaterCallsOnlyWarn) {
    world.engine.runtime.timeScale = 0.5f;
    ParticleSystemDuplicate duplicate = CustomParticleSystemExtensions::Duplicate(*puff).Destroy(0.5f);
    // Each frame advances scaled time by 1/120 second. After 58 frames about 0.483 has passed and
    // the copy remains; after 62 it is about 0.517 and the copy is gone. Two frames of slack on
    // each side absorb rounding.
    world.Step(58);
    EXPECT_NE(duplicate.Effect(), nullptr) << "0.5 scaled seconds are 60 frames at half speed";
    world.Step(4);
    EXPECT_EQ(duplicate.Effect(), nullptr);
    EXPECT_NE(source.GetComponent<ParticleEffect>(), nullptr);
    // Capturing starts only now, so the count covers just the two calls below. Play must still
    // return the handle for Position to run and give the second warning.
    testing_support::LogCapture log;
    duplicate.Play().Position({1, 1, 1});
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("ParticleSystemDuplicate.Play"));
}

TEST_F(Duplicates, DestroyWithNoDelayRemovesTheCopyAtTheEndOfTheFrame) {
    ParticleSystemDuplicate duplicate = CustomParticleSystemExtensions::Duplicate(*puff).Destroy(0);
    EXPECT_NE(duplicate.Effect(), nullptr);
    world.Step();
    EXPECT_EQ(duplicate.Effect(), nullptr);
}

} // namespace
