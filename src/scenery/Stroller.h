#pragma once
// Walks its object straight ahead (its own forward) at a steady pace: the crowd that the spawner
// sends along the track walks with it until a destroyer takes it away. A walker that no destroyer
// catches (its turn sent it past the destroyer's side) takes itself away once it has walked
// `maxDistance`, so a crowd never piles up off the track however long the game runs.
//
// The walking is done by the runtime's WalkingCrowd, for every started, active and enabled
// stroller in one pass after the behaviours' updates.
#include "platform/core/Behaviour.h"

class WalkingCrowd;

class Stroller final : public platform::Behaviour {
    LIFESPAN_TYPE(Stroller)
public:
    float speed = 2;          // world units per second
    float maxDistance = 200;  // world units walked before the walker is destroyed (end of that frame)

    void Fields(platform::FieldVisitor& f) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    friend class WalkingCrowd;
    void Walk(float deltaTime);

    WalkingCrowd* crowd = nullptr;  // the crowd it walks in, while it walks
    size_t crowdSlot = 0;
    bool hasStarted = false;
    float walked = 0;  // world units since the first frame
    platform::KeptForward heading;  // a walker seldom turns
};
