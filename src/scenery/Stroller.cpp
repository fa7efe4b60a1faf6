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
    t.SetPosition(t.Position() + Heading(t) * step);
    walked += std::abs(step);
    if (walked >= maxDistance) platform::Destroy(&GetSceneObject());
}

platform::Vector3 Stroller::Heading(const platform::Transform& t) {
    const platform::Quaternion rotation = t.Rotation();
    if (!platform::Quaternion::Identical(rotation, headingOf)) {
        headingOf = rotation;
        heading = rotation * platform::Vector3::Forward();
    }
    return heading;
}
