#include "scenery/Stroller.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "scenery/WalkingCrowd.h"

#include <cmath>

LIFESPAN_REGISTER_COMPONENT(Stroller)

void Stroller::Fields(platform::FieldVisitor& f) {
    f("speed", speed);
    f("maxDistance", maxDistance);
}

// The first walk is in the frame of its Start, as the first Update would be.
void Stroller::Start() {
    hasStarted = true;
    platform::Runtime::Current().System<WalkingCrowd>().Join(*this);
}

void Stroller::OnEnable() {
    if (hasStarted) platform::Runtime::Current().System<WalkingCrowd>().Join(*this);
}

void Stroller::OnDisable() {
    if (crowd) crowd->Leave(*this);
}

void Stroller::Walk(float deltaTime) {
    platform::Transform& t = GetTransform();
    const float step = speed * deltaTime;
    // A root's local pose is its world pose, and the spawned crowd walks at the root.
    if (t.Parent()) t.SetPosition(t.Position() + heading.Of(t.Rotation()) * step);
    else t.SetLocalPosition(t.LocalPosition() + heading.Of(t.LocalRotation()) * step);
    walked += std::abs(step);
    if (walked >= maxDistance) platform::Destroy(&GetSceneObject());
}
