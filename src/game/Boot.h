#pragma once
// The behaviour of the boot scene: before its first frame it fixes the frame rate, creates the
// process-wide services in a fixed order, starts the session recording and loads the game scene.
#include "modules/feedback/SoundDatabase.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>

class Boot : public platform::Behaviour {
    LIFESPAN_TYPE(Boot)
public:
    std::string adjustToken;  // carried for an attribution start-up; the game's start-up does not start it
    platform::Ref<SoundDatabase> soundDatabase;

    void Fields(platform::FieldVisitor& f) override;
    void Start() override;
    void SetupIntegrations();
    void StartGame();
};
