#pragma once
// The launch zone: three nested balls around the launch line's position, whose radii are half the
// local scale y of their markers. GetCloseFactor grades a position: 1 perfect (inside the inner
// ball), 2 cool, 3 ok, 0 outside. A point exactly on a radius belongs to the next zone out.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class LaunchLine final : public platform::Behaviour {
    LIFESPAN_TYPE(LaunchLine)
public:
    platform::Ref<platform::SceneObject> innerBorder;
    platform::Ref<platform::SceneObject> outerBorder;
    platform::Ref<platform::SceneObject> outerBorder2;

    int GetCloseFactor(platform::Vector3 inputPos) const;
    void Fields(platform::FieldVisitor& f) override;
};
