#pragma once
// Colliders give objects a shape for trigger contacts: a box or a sphere in the object's space.
// A contact is found between two colliders when at least one is a trigger and at least one has a
// Rigidbody on its object or an ancestor; behaviours on both objects then get OnTriggerEnter once
// when the contact begins. Colliders without a Rigidbody are taken to stay where they are (the
// ground, the walls); anything the game moves carries a Rigidbody.
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace platform {

// A collider's shape in world space: a sphere or an oriented box.
struct WorldShape {
    bool isSphere = false;
    Vector3 center;
    float radius = 0;         // sphere
    Vector3 axes[3];          // box: unit axes
    Vector3 halfExtents;      // box: half sizes along the axes
    Vector3 boundsMin, boundsMax;  // axis-aligned bounds of either
};

class PhysicsWorld;

class Collider : public Component {
public:
    ~Collider() override;
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    bool IsActive() const;  // enabled and its object active in the hierarchy

    virtual WorldShape ComputeWorldShape() const = 0;
    // The center and the bounds only, equal to those of ComputeWorldShape(); a shape may leave
    // its axes out here, as a collider far from every trigger needs no more.
    virtual WorldShape ComputeWorldBounds() const { return ComputeWorldShape(); }
    // A ball in world space that holds the whole shape, cheaper to find than its bounds.
    struct Ball {
        Vector3 center;
        float radius;
    };
    virtual Ball WorldBall() const = 0;

    void OnAttach() override;
    void OnDetach() override;

protected:
    void BaseFields(FieldVisitor& f);
    Vector3 center;
    bool isTrigger = false;
    bool enabled = true;

private:
    friend class PhysicsWorld;
    // The world that keeps a pointer to it, or nullptr. A collider freed while still registered
    // (an object made during its scene's teardown is freed without leaving it) takes itself out.
    PhysicsWorld* world = nullptr;
    bool moves = false;       // has a Rigidbody on its object or an ancestor
    uint32_t listIndex = 0;   // its place in the world's list of movers or of still colliders
};

} // namespace platform
