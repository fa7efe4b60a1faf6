#include "scenery/Stroller.h"
#include "support/MathExpect.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Stroller, WalksAlongItsOwnForwardAtItsPace) {
    testing_support::TestWorld world;
    SceneObject& walker = SceneObject::Create("Walker");
    walker.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x
    walker.AddComponent<Stroller>()->speed = 3;
    world.Step(60);
    EXPECT_NEAR3(walker.GetTransform().Position(), Vector3{3, 0, 0}, 1e-3f);
}
