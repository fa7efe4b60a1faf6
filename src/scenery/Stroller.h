#pragma once
// Walks its object straight ahead (its own forward) at a steady pace: the crowd that the spawner
// sends along the track walks with it until a destroyer takes it away.
#include "platform/core/Behaviour.h"

class Stroller final : public platform::Behaviour {
    LIFESPAN_TYPE(Stroller)
public:
    float speed = 2;  // world units per second

    void Fields(platform::FieldVisitor& f) override;
    void Update() override;
};
