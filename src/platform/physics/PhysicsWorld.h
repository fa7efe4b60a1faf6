#pragma once
// Finds trigger contacts at frame step 3 and delivers OnTriggerEnter when a contact begins.
// Colliders register themselves when they join a live scene. Colliders with a Rigidbody are
// tested every frame against every other collider; the still ones are kept in buckets along z
// (the track's axis) with their shapes computed once, so a track of 2000 ground pieces costs a
// moving collider only the few pieces in its own buckets, however long some still collider is.
// A solid mover can only touch triggers, so it looks only at the buckets' triggers; its bounds are
// worked out only when a ball around it comes near a trigger, and its exact shape only once its
// bounds meet a trigger's: a walking crowd passes over the ground without testing it.
// Move a still collider by code only before its first frame, or call SyncStatics() afterwards.
#include "platform/core/Object.h"
#include "platform/physics/BucketList.h"
#include "platform/physics/Collider.h"

#include <vector>

namespace platform {

class BoxCollider;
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
        Collider* collider;
        WorldShape shape;
        bool trigger;
    };
    struct Contact {
        ObjectId a, b;
        friend bool operator==(const Contact&, const Contact&) = default;
    };

    static bool HasBody(const Collider& collider);
    void RebuildStatics();
    void CollectContacts();
    void GatherActiveMovers();
    void GatherMovingTriggers();
    struct MovingShape {
        Collider* collider;
        WorldShape shape;
        bool complete;  // false: bounds only, until they meet a trigger's
    };
    bool NearATrigger(const Collider::Ball& ball) const;
    bool BeforeOrPastStillTriggers(const WorldShape& bounds) const;
    static const WorldShape& Completed(MovingShape& mover);
    void TestMoverAgainstStatics(MovingShape& mover);
    void AddIfTouching(Collider& a, const WorldShape& shapeA, Collider& b, const WorldShape& shapeB);
    void DeliverNewContacts();
    static void Deliver(Collider& to, Collider& other);

    static constexpr float BUCKET_LENGTH = 8;  // world units of z per bucket
    static int BucketOf(float z);
    void BucketRange(const WorldShape& bounds, int& from, int& to) const;

    // The registered colliders. A collider leaves its list before it is freed, so a frame reaches
    // them without looking their ids up.
    struct Registered {
        Collider* collider;
        const BoxCollider* box;  // the same collider if it is a box: its ball takes no virtual call
    };
    static Collider::Ball BallOf(const Registered& mover);
    std::vector<Registered> movers, stills;
    std::vector<Still> sortedStills;
    BucketList buckets;              // indices into sortedStills, by z from firstBucket
    BucketList triggerBuckets;       // the same, triggers only
    std::vector<uint32_t> visited;   // per still: the query that last tested it
    uint32_t query = 0;
    int firstBucket = 0;
    // The bucket numbers that begin the first bucket holding a still trigger and end the last.
    double stillTriggersFrom = 0, stillTriggersTo = 0;
    bool stillsDirty = false;
    std::vector<Contact> contacts, found, began;
    std::vector<MovingShape> activeMovers;        // this frame's, reused
    std::vector<WorldShape> movingTriggerBounds;  // this frame's moving triggers, reused
    WorldShape movingTriggersReach;               // bounds around all of them
    std::vector<Collider*> bodyColliders;         // BodiesChanged's, reused
    PhysicsWorld* previous = nullptr;
    Runtime& runtime;
};

} // namespace platform
