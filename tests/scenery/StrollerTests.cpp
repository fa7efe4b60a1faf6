/*
 * Checks that a Stroller moves its object along the object's forward direction at speed units per
 * second, stands still while disabled or hidden, and removes the object after a set distance. Each
 * test builds its own TestWorld and advances it in steps of 1/60 s, so 60 steps are one second and
 * speed 3 covers 3 units. Positions are compared with a small tolerance because they are summed
 * over many frames.
 */
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "scenery/Stroller.h"
#include "support/MathExpect.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

TEST(Stroller, WalksAlongItsOwnForwardAtItsPaceAndTurnsWithIt) {
    testing_support::TestWorld world;
    SceneObject& walker = SceneObject::Create("Walker");
    walker.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x
    walker.AddComponent<Stroller>()->speed = 3;
    world.Step(60);
    EXPECT_NEAR3(walker.GetTransform().Position(), Vector3{3, 0, 0}, 1e-3f);
    // The turn changes only the direction: the 3 units already walked along x stay, and the next
    // second adds 3 along z.
    walker.GetTransform().SetRotation(Quaternion::Identity());  // facing +z
    world.Step(60);
    EXPECT_NEAR3(walker.GetTransform().Position(), Vector3{3, 0, 3}, 1e-3f);
}

// A walker sent past the destroyer's side would walk for ever; the distance walked ends it.
TEST(Stroller, TakesItselfAwayOnceItHasWalkedItsMaxDistance) {
    struct Case {
        const char* name;
        float speed, maxDistance, lastSecondAlive, firstSecondGone;
    };
    // At 3 units per second a limit of 6 is reached after 2 seconds, so the checks sit a tenth of
    // a second on either side. The last row brackets the default limit: at speed 2.2 it must lie
    // beyond 129.8 units (59 s) and be used up by 200.2 (91 s).
    const Case cases[] = {
        {"forwards", 3, 6, 1.9f, 2.1f},
        {"backwards counts as far", -3, 6, 1.9f, 2.1f},
        {"the default outlasts the game's walk to its destroyer", 2.2f, Stroller{}.maxDistance, 59, 91},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld world;
        SceneObject& walker = SceneObject::Create("Walker");
        auto* stroller = walker.AddComponent<Stroller>();
        stroller->speed = c.speed;
        stroller->maxDistance = c.maxDistance;
        // The Ref turns false once the walker is destroyed, where a plain pointer would dangle.
        Ref<SceneObject> alive(&walker);
        world.Step(static_cast<int>(c.lastSecondAlive * 60));
        EXPECT_TRUE(alive) << c.name;
        world.Step(static_cast<int>((c.firstSecondGone - c.lastSecondAlive) * 60));
        EXPECT_FALSE(alive) << c.name;
    }
}

// The crowd walks only the strollers that run: a hidden or switched-off walker stands, and walks
// on when it runs again; one that is gone leaves the others walking.
TEST(Stroller, WalksOnlyWhileItRuns) {
    struct Case {
        const char* name;
        void (*stop)(SceneObject&, Stroller&);
        void (*resume)(SceneObject&, Stroller&);
    };
    const Case cases[] = {
        {"switched off", [](SceneObject&, Stroller& s) { s.SetEnabled(false); }, [](SceneObject&, Stroller& s) { s.SetEnabled(true); }},
        {"hidden", [](SceneObject& o, Stroller&) { o.SetActive(false); }, [](SceneObject& o, Stroller&) { o.SetActive(true); }},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld world;
        SceneObject& walker = SceneObject::Create("Walker");
        auto* stroller = walker.AddComponent<Stroller>();
        stroller->speed = 3;
        world.Step(60);
        c.stop(walker, *stroller);
        world.Step(60);
        EXPECT_NEAR3(walker.GetTransform().Position(), Vector3(0, 0, 3), 1e-3f) << c.name;
        c.resume(walker, *stroller);
        world.Step(60);
        // Six, not nine: the second spent stopped is not made up for on resuming.
        EXPECT_NEAR3(walker.GetTransform().Position(), Vector3(0, 0, 6), 1e-3f) << c.name;
    }
}

TEST(Stroller, WalkersGoneFromAnyPlaceLeaveTheOthersWalking) {
    testing_support::TestWorld world;
    std::vector<Ref<SceneObject>> walkers;
    for (int i = 0; i < 3; ++i) {
        SceneObject& walker = SceneObject::Create("Walker");
        walker.AddComponent<Stroller>()->speed = 3;
        walkers.emplace_back(&walker);
    }
    world.Step(60);
    Destroy(walkers[0].Get());
    world.Step(60);
    Destroy(walkers[1].Get());  // the places in the crowd moved up when the first left
    world.Step(60);
    // Asserted first because the position check below dereferences this Ref.
    ASSERT_TRUE(walkers[2]);
    EXPECT_FALSE(walkers[0] || walkers[1]);
    EXPECT_NEAR3(walkers[2]->GetTransform().Position(), Vector3(0, 0, 9), 1e-3f);
}

// A walker under a moved and turned parent walks along its forward in the world.
TEST(Stroller, UnderAParentWalksAlongItsWorldForward) {
    testing_support::TestWorld world;
    SceneObject& holder = SceneObject::Create("Holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    holder.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x
    SceneObject& walker = SceneObject::Create("Walker");
    // Passing false keeps the local pose, so the walker takes over the holder's place and heading:
    // it starts at x = 10 and one second at speed 3 takes it to 13. Adding the world forward to
    // the local position instead would end at (10, 0, -3).
    walker.GetTransform().SetParent(&holder.GetTransform(), false);
    walker.AddComponent<Stroller>()->speed = 3;
    world.Step(60);
    EXPECT_NEAR3(walker.GetTransform().Position(), Vector3(13, 0, 0), 1e-3f);
}
