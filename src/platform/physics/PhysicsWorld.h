#pragma once
// Finds trigger contacts at frame step 3 and delivers OnTriggerEnter when a contact begins.
// Colliders register themselves when they join a live scene. Colliders with a Rigidbody are
// tested every frame against every other collider; the still ones are kept in a list sorted
// along z (the track's axis) with their shapes computed once, so a track of 2000 ground pieces
// costs a binary search per moving collider. Move a still collider by code only before its
// first frame, or call SyncStatics() afterwards.
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

#include <vector>

namespace platform {

class Runtime;
class SceneObject;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime);  // installs itself as the runtime's contact step
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Current();

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void BodiesChanged(SceneObject& object);  // a Rigidbody joined or left this object
    void SyncStatics();                       // re-read the still colliders' shapes
    void FindAndDeliverContacts();            // frame step 3

    size_t ContactCount() const { return contacts.size(); }

private:
    struct Still {
        ObjectId id;
        WorldShape shape;
    };
    struct Contact {
        ObjectId a, b;
        friend bool operator==(const Contact&, const Contact&) = default;
    };

    static bool HasBody(const Collider& collider);
    void RebuildStatics();
    void CollectContacts();
    void TestMoverAgainstStatics(Collider& mover, const WorldShape& shape);
    void AddIfTouching(Collider& a, const WorldShape& shapeA, Collider& b, const WorldShape& shapeB);
    void DeliverNewContacts();
    static void Deliver(Collider& to, Collider& other);

    std::vector<ObjectId> movers, stills;
    std::vector<Still> sortedStills;
    float longestStill = 0;
    bool stillsDirty = false;
    std::vector<Contact> contacts, found, began;
    std::vector<WorldShape> moverShapes;
    PhysicsWorld* previous = nullptr;
    Runtime& runtime;
};

} // namespace platform
