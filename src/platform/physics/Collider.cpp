/*
 * Ties a collider's lifetime to the physics world: attaching registers it with the current world,
 * while detaching or destruction takes it out of the world that registered it, so no pointer to it
 * is left behind.
 */
#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

Collider::~Collider() {
    // Already null if OnDetach ran first, as Unregister clears it.
    if (world) world->Unregister(*this);
}

bool Collider::IsActive() const { return enabled && GetSceneObject().ActiveInHierarchy(); }

void Collider::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    // The world files still colliders by whether they are triggers.
    if (world && !moves) world->SyncStatics();
}

void Collider::BaseFields(FieldVisitor& f) {
    f("center", center);
    f("isTrigger", isTrigger);
    f("enabled", enabled);
}

void Collider::OnAttach() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Collider::OnDetach() {
    if (world) world->Unregister(*this);
}

} // namespace platform
