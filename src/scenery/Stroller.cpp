#include "scenery/Stroller.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/data/Field.h"

#include <cmath>

LIFESPAN_REGISTER_COMPONENT(Stroller)

void Stroller::Fields(platform::FieldVisitor& f) {
    f("speed", speed);
    f("maxDistance", maxDistance);
}

void Stroller::Update() {
    platform::Transform& t = GetTransform();
    const float step = speed * platform::Time::DeltaTime();
    t.SetPosition(t.Position() + t.Forward() * step);
    walked += std::abs(step);
    if (walked >= maxDistance) platform::Destroy(&GetSceneObject());
}
