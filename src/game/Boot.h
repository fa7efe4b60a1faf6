#pragma once
// The behaviour of the boot scene: before its first frame it fixes the frame rate, creates the
// process-wide services in a fixed order and loads the game scene.
#include "platform/core/Behaviour.h"

#include <string>

class Boot : public platform::Behaviour {
    LIFESPAN_TYPE(Boot)
public:
    std::string adjustToken;

    void Fields(platform::FieldVisitor& f) override;
    void Start() override;
    void SetupIntegrations();
    void StartGame();
};
