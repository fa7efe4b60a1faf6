/*
 * Drives rigid bodies of several collider kinds into a trigger zone and checks that they are gone
 * after one frame, while their twins outside and the zone itself remain. Weak references tell the
 * outcome, as they turn false once their object is destroyed.
 */
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "scenery/DESTROYER.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Moving objects of every kind start in a row beside a trigger box; the test then drives one
// row into it while the other stays out.
TEST(Destroyer, DestroysWhateverEntersAtTheEndOfThatFrame) {
    testing_support::TestWorld world;
    SceneObject& zone = SceneObject::Create("Destroyer");
    auto* box = zone.AddComponent<BoxCollider>();
    box->size = {4, 4, 4};
    box->SetIsTrigger(true);
    zone.AddComponent<DESTROYER>();

    struct Kind {
        const char* name;
        bool sphere, trigger;
    };
    const Kind kinds[] = {{"solid ball", true, false}, {"trigger ball", true, true}, {"solid crate", false, false}};
    std::vector<Ref<SceneObject>> entering, staying;
    for (const Kind& kind : kinds) {
        for (auto* row : {&entering, &staying}) {
            SceneObject& mover = SceneObject::Create(kind.name);
            mover.AddComponent<Rigidbody>();
            // The two branches yield different pointer types, so both are cast to the common base
            // for the conditional to compile.
            Collider* collider = kind.sphere ? static_cast<Collider*>(mover.AddComponent<SphereCollider>())
                                             : static_cast<Collider*>(mover.AddComponent<BoxCollider>());
            collider->SetIsTrigger(kind.trigger);
            // The box reaches 2 units from its centre, so x = 20 is well outside. The row's size
            // before the insertion spaces the movers at z = 0, 3 and 6.
            mover.GetTransform().SetPosition({20, 0, static_cast<float>(row->size()) * 3});
            row->emplace_back(&mover);
        }
    }
    // Two frames pass with everything outside, so the move that follows is a real entry.
    world.Step(2);
    for (const Ref<SceneObject>& mover : entering) mover->GetTransform().SetPosition({0, 0, 0});
    world.Step();
    for (size_t i = 0; i < entering.size(); ++i) {
        EXPECT_FALSE(entering[i]) << kinds[i].name << " that entered";
        EXPECT_TRUE(staying[i]) << kinds[i].name << " that stayed out";
    }
    EXPECT_TRUE(Ref<SceneObject>(&zone)) << "the destroyer itself stays";
}

} // namespace
