#pragma once
// Gives a control its click: the press sound for each press it takes and, on a KorvelButton, the
// refused sound for each press it refuses. It listens to the KorvelButton, else the Button, else
// the Dropdown on its own object. Template data puts it on every control a player presses; put it
// after the control's other behaviours, so that a sound toggle has switched before the click
// sounds (switching sounds on clicks, switching them off is silent).
#include "platform/core/Behaviour.h"

class ButtonSound final : public platform::Behaviour {
    LIFESPAN_TYPE(ButtonSound)
public:
    void Start() override;
};
