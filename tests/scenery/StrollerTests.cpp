#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "scenery/Stroller.h"
#include "support/MathExpect.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Stroller, WalksAlongItsOwnForwardAtItsPaceAndTurnsWithIt) {
    testing_support::TestWorld world;
    SceneObject& walker = SceneObject::Create("Walker");
    walker.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x
    walker.AddComponent<Stroller>()->speed = 3;
    world.Step(60);
    EXPECT_NEAR3(walker.GetTransform().Position(), Vector3{3, 0, 0}, 1e-3f);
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
        Ref<SceneObject> alive(&walker);
        world.Step(static_cast<int>(c.lastSecondAlive * 60));
        EXPECT_TRUE(alive) << c.name;
        world.Step(static_cast<int>((c.firstSecondGone - c.lastSecondAlive) * 60));
        EXPECT_FALSE(alive) << c.name;
    }
}
