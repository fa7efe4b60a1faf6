#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Overlap.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

PhysicsWorld* current = nullptr;

Collider* Find(ObjectId id) { return static_cast<Collider*>(Object::Find(id)); }

// Grows `around` to hold the shape's bounds. A bound that is not a number is left out: it
// meets nothing anyway.
void Enclose(WorldShape& around, const WorldShape& shape) {
    for (int i = 0; i < 3; ++i) {
        around.boundsMin[i] = std::min(around.boundsMin[i], shape.boundsMin[i]);
        around.boundsMax[i] = std::max(around.boundsMax[i], shape.boundsMax[i]);
    }
}

} // namespace

PhysicsWorld::PhysicsWorld(Runtime& rt) : previous(current), runtime(rt) {
    current = this;
    runtime.deliverContacts = [this] { FindAndDeliverContacts(); };
}

PhysicsWorld::~PhysicsWorld() {
    for (const Registered& registered : movers) registered.collider->world = nullptr;
    for (const Registered& registered : stills) registered.collider->world = nullptr;
    runtime.deliverContacts = nullptr;
    current = previous;
}

PhysicsWorld* PhysicsWorld::Current() { return current; }

bool PhysicsWorld::HasBody(const Collider& collider) {
    for (const SceneObject* o = &collider.GetSceneObject(); o; o = o->Parent()) {
        if (o->GetComponent<Rigidbody>()) return true;
    }
    return false;
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.world) return;
    collider.world = this;
    collider.moves = HasBody(collider);
    std::vector<Registered>& list = collider.moves ? movers : stills;
    collider.listIndex = static_cast<uint32_t>(list.size());
    list.push_back({&collider, ComponentAs<BoxCollider>(&collider)});  // a type compare: a box is final
    stillsDirty = stillsDirty || !collider.moves;
    // A frame's lists of movers hold each mover at most once: grown with the list of them, here,
    // they never grow in a frame. Only a mover can grow it; the track's thousands of stills skip this.
    if (collider.moves && activeMovers.capacity() < movers.capacity()) {
        activeMovers.reserve(movers.capacity());
        movingTriggerBounds.reserve(movers.capacity());
    }
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.world != this) return;
    collider.world = nullptr;
    std::vector<Registered>& list = collider.moves ? movers : stills;
    // Swap with the last entry so that removing is O(1) when a whole track is torn down.
    const Registered last = list.back();
    last.collider->listIndex = collider.listIndex;
    list[collider.listIndex] = last;
    list.pop_back();
    stillsDirty = stillsDirty || !collider.moves;
}

void PhysicsWorld::BodiesChanged(SceneObject& object) {
    bodyColliders.clear();
    object.GetComponentsInChildren(bodyColliders, true);
    for (Collider* collider : bodyColliders) {
        if (collider->world != this) continue;
        Unregister(*collider);
        Register(*collider);
    }
}

void PhysicsWorld::SyncStatics() { stillsDirty = true; }

void PhysicsWorld::RebuildStatics() {
    sortedStills.clear();
    sortedStills.reserve(stills.size());
    for (const auto& [collider, box] : stills) sortedStills.push_back({collider, collider->ComputeWorldShape(), collider->IsTrigger()});
    visited.assign(sortedStills.size(), 0);
    firstBucket = 0;
    int count = 0;
    if (!sortedStills.empty()) {
        int lowest = std::numeric_limits<int>::max(), highest = std::numeric_limits<int>::min();
        for (const Still& still : sortedStills) {
            lowest = std::min(lowest, BucketOf(still.shape.boundsMin.z));
            highest = std::max(highest, BucketOf(still.shape.boundsMax.z));
        }
        firstBucket = lowest;
        count = highest - lowest + 1;
    }
    const uint32_t stillCount = static_cast<uint32_t>(sortedStills.size());
    const auto rangeOf = [this](uint32_t i, int& from, int& to) {
        from = BucketOf(sortedStills[i].shape.boundsMin.z) - firstBucket;
        to = BucketOf(sortedStills[i].shape.boundsMax.z) - firstBucket;
        return true;
    };
    buckets.Build(count, stillCount, rangeOf);
    triggerBuckets.Build(count, stillCount, [&](uint32_t i, int& from, int& to) { return sortedStills[i].trigger && rangeOf(i, from, to); });
    stillTriggersFrom = static_cast<double>(firstBucket) + triggerBuckets.FirstFilled();
    stillTriggersTo = static_cast<double>(firstBucket) + triggerBuckets.LastFilled() + 1;
    stillsDirty = false;
}

// The floor of z / BUCKET_LENGTH by truncation: built for plain SSE2, the library's floor is a
// dozen instructions, and this runs twice for every mover near a trigger in every frame. A
// quotient too large to have a fraction is whole already. Bounds past the outermost buckets
// (or not a number) fall into them: buckets only pick the candidates that are then tested
// exactly, and a larger quotient would overflow the conversion and the bucket count.
int PhysicsWorld::BucketOf(float z) {
    constexpr float OUTERMOST = 1 << 20;  // eight million units either way
    float quotient = z / BUCKET_LENGTH;
    if (!(quotient >= -OUTERMOST)) quotient = -OUTERMOST;  // NaN too
    quotient = std::min(quotient, OUTERMOST);
    const int truncated = static_cast<int>(quotient);
    return quotient < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

// The buckets the bounds reach, clipped to those that exist: from > to when there are none.
void PhysicsWorld::BucketRange(const WorldShape& bounds, int& from, int& to) const {
    from = std::max(0, BucketOf(bounds.boundsMin.z) - firstBucket);
    to = std::min(buckets.BucketCount() - 1, BucketOf(bounds.boundsMax.z) - firstBucket);
}

void PhysicsWorld::FindAndDeliverContacts() {
    if (stillsDirty) RebuildStatics();
    CollectContacts();
    DeliverNewContacts();
}

void PhysicsWorld::CollectContacts() {
    found.clear();
    GatherActiveMovers();
    // A contact needs a trigger, so moving pairs are only looked for around moving triggers: a
    // crowd of solid walkers costs nothing among itself.
    for (size_t i = 0; i < activeMovers.size(); ++i) {
        MovingShape& a = activeMovers[i];
        if (a.collider->IsTrigger()) {
            for (size_t j = 0; j < activeMovers.size(); ++j) {
                MovingShape& b = activeMovers[j];
                if (j == i || (b.collider->IsTrigger() && j > i) || !BoundsOverlap(a.shape, b.shape)) continue;
                AddIfTouching(*a.collider, a.shape, *b.collider, Completed(b));
            }
        }
        TestMoverAgainstStatics(a);
    }
}

// The moving triggers and the solid movers near one, in registration order, so that contacts
// are found in the same order every run. A solid mover can touch only a trigger: one whose ball
// meets none (the walking crowd, mostly) is left out without working out its bounds.
void PhysicsWorld::GatherActiveMovers() {
    GatherMovingTriggers();
    activeMovers.clear();
    size_t trigger = 0;
    for (const Registered& registered : movers) {
        Collider* mover = registered.collider;
        if (!mover->IsActive()) continue;
        if (mover->IsTrigger()) activeMovers.push_back({mover, movingTriggerBounds[trigger++], true});
        else if (NearATrigger(BallOf(registered))) activeMovers.push_back({mover, mover->ComputeWorldBounds(), false});
    }
}

Collider::Ball PhysicsWorld::BallOf(const Registered& mover) {
    return mover.box ? mover.box->WorldBall() : mover.collider->WorldBall();
}

// First, as a solid mover anywhere in the list may meet any of them. The trigger test comes
// first since it is the one that fails for a crowd of solid walkers.
void PhysicsWorld::GatherMovingTriggers() {
    movingTriggerBounds.clear();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    movingTriggersReach.boundsMin = {infinity, infinity, infinity};
    movingTriggersReach.boundsMax = {-infinity, -infinity, -infinity};
    for (const auto& [mover, box] : movers) {
        if (!mover->IsTrigger() || !mover->IsActive()) continue;
        Enclose(movingTriggersReach, movingTriggerBounds.emplace_back(mover->ComputeWorldShape()));
    }
}

// Whether a still trigger shares a bucket with the ball, or a moving trigger's bounds meet the
// ball's box. Bounds that miss the moving triggers' joint bounds miss each of them.
bool PhysicsWorld::NearATrigger(const Collider::Ball& ball) const {
    const Vector3 reach{ball.radius, ball.radius, ball.radius};
    WorldShape box;
    box.boundsMin = ball.center - reach;
    box.boundsMax = ball.center + reach;
    if (BoundsOverlap(box, movingTriggersReach)) {
        for (const WorldShape& trigger : movingTriggerBounds) {
            if (BoundsOverlap(box, trigger)) return true;
        }
    }
    if (BeforeOrPastStillTriggers(box)) return false;
    return triggerBuckets.AnyIn(BucketOf(box.boundsMin.z) - firstBucket, BucketOf(box.boundsMax.z) - firstBucket);
}

// Whether the bounds end before the first bucket that holds a still trigger or start past the
// last, without working out their buckets: BucketOf is the floor of the quotient, so its bucket
// is below a whole number exactly when the quotient is. In double the bucket numbers are exact.
bool PhysicsWorld::BeforeOrPastStillTriggers(const WorldShape& bounds) const {
    return bounds.boundsMax.z / BUCKET_LENGTH < stillTriggersFrom || bounds.boundsMin.z / BUCKET_LENGTH >= stillTriggersTo;
}

const WorldShape& PhysicsWorld::Completed(MovingShape& mover) {
    if (!mover.complete) {
        mover.shape = mover.collider->ComputeWorldShape();
        mover.complete = true;
    }
    return mover.shape;
}

void PhysicsWorld::TestMoverAgainstStatics(MovingShape& mover) {
    if (buckets.BucketCount() == 0) return;
    ++query;  // a still in several of the mover's buckets is tested once
    int from, to;
    BucketRange(mover.shape, from, to);
    const BucketList& candidates = mover.collider->IsTrigger() ? buckets : triggerBuckets;
    for (int b = from; b <= to; ++b) {
        for (uint32_t index : candidates.At(b)) {
            if (visited[index] == query) continue;
            visited[index] = query;
            const Still& still = sortedStills[index];
            if (!BoundsOverlap(mover.shape, still.shape)) continue;
            if (still.collider->IsActive()) AddIfTouching(*mover.collider, Completed(mover), *still.collider, still.shape);
        }
    }
}

void PhysicsWorld::AddIfTouching(Collider& a, const WorldShape& shapeA, Collider& b, const WorldShape& shapeB) {
    if (!a.IsTrigger() && !b.IsTrigger()) return;
    if (!ShapesOverlap(shapeA, shapeB)) return;
    ObjectId first = a.Id(), second = b.Id();
    if (second.index < first.index) std::swap(first, second);
    found.push_back({first, second});
}

void PhysicsWorld::DeliverNewContacts() {
    began.clear();
    for (const Contact& contact : found) {
        if (std::find(contacts.begin(), contacts.end(), contact) == contacts.end()) began.push_back(contact);
    }
    contacts.swap(found);
    for (const Contact& contact : began) {
        // A callback may destroy either collider: look both up again before each delivery.
        if (Collider* a = Find(contact.a); a && Find(contact.b)) Deliver(*a, *Find(contact.b));
        if (Collider* b = Find(contact.b); b && Find(contact.a)) Deliver(*b, *Find(contact.a));
    }
}

void PhysicsWorld::Deliver(Collider& to, Collider& other) {
    Runtime::BehaviourList receivers;
    for (const auto& component : to.GetSceneObject().Components()) {
        if (Behaviour* behaviour = component->AsBehaviour()) receivers.emplace_back(behaviour);
    }
    Ref<Collider> otherRef(&other);
    for (const Ref<Behaviour>& receiver : receivers) {
        Behaviour* b = receiver.Get();
        if (b && otherRef && b->IsActiveAndEnabled()) b->OnTriggerEnter(other);
    }
}

} // namespace platform
