#pragma once
// Destroys (at the end of the frame) the object of any collider whose trigger contact with this
// object begins. Put it on an object with a trigger collider; whatever enters must move, that is
// carry a Rigidbody, for the contact to be found.
#include "platform/core/Behaviour.h"

class DESTROYER final : public platform::Behaviour {
    LIFESPAN_TYPE(DESTROYER)
public:
    void OnTriggerEnter(platform::Collider& other) override;
};
