/*
 * Re-registers the colliders on and below the object when a body joins or leaves, as registering
 * decides mover or still.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(Rigidbody)

void Rigidbody::OnAttach() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->BodiesChanged(GetSceneObject());
}

void Rigidbody::OnDetach() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->BodiesChanged(GetSceneObject());
}

} // namespace platform
