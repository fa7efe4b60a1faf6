#pragma once
// Walks its object straight ahead (its own forward) at a steady pace: the crowd that the spawner
// sends along the track walks with it until a destroyer takes it away. A walker that no destroyer
// catches (its turn sent it past the destroyer's side) takes itself away once it has walked
// `maxDistance`, so a crowd never piles up off the track however long the game runs.
#include "platform/core/Behaviour.h"

class Stroller final : public platform::Behaviour {
    LIFESPAN_TYPE(Stroller)
public:
    float speed = 2;          // world units per second
    float maxDistance = 200;  // world units walked before the walker is destroyed (end of that frame)

    void Fields(platform::FieldVisitor& f) override;
    void Update() override;

private:
    platform::Vector3 Heading(const platform::Transform& t);

    float walked = 0;  // world units since the first frame
    // Its forward, kept for the rotation it was worked out for (none at first): a walker
    // seldom turns.
    platform::Quaternion headingOf{0, 0, 0, 0};
    platform::Vector3 heading;
};
