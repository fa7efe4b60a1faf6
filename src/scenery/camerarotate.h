#pragma once
// Turns its object about its own vertical axis at 90 degrees per second for each of: A held
// (+), D held (-), and the "Mouse X" axis above 0 (+) or below 0 (-); only the mouse's sign
// counts. A positive turn swings the object's forward towards its right, as yaw does. The turns
// add up: A with the mouse moving right turns at 180 degrees per second, A with D stands still.
#include "platform/core/Behaviour.h"

class camerarotate final : public platform::Behaviour {
    LIFESPAN_TYPE(camerarotate)
public:
    static constexpr float TURN_SPEED = 90;  // degrees per second for each held input

    void Update() override;
};
