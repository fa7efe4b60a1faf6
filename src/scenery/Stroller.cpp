#include "scenery/Stroller.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/data/Field.h"

LIFESPAN_REGISTER_COMPONENT(Stroller)

void Stroller::Fields(platform::FieldVisitor& f) { f("speed", speed); }

void Stroller::Update() {
    platform::Transform& t = GetTransform();
    t.SetPosition(t.Position() + t.Forward() * (speed * platform::Time::DeltaTime()));
}
