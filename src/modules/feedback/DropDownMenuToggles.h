#pragma once
// The sound and vibration options of the settings menu: one icon each, showing the on or off
// sprite of the player's choice as the preference-backed sound and vibration services report it.
// The option buttons' clicks are wired in template data to ToggleSounds and ToggleVibrations.
// The vibration option works on devices without a vibrator too.
//
// Template data: soundIcon, vibrationIcon (images) and their on and off sprites.
#include "platform/core/Asset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class DropDownMenuToggles final : public platform::Behaviour {
    LIFESPAN_TYPE(DropDownMenuToggles)
public:
    void ToggleSounds();      // needs SoundController::Instance()
    void ToggleVibrations();  // needs VibrationController::Instance()

    void Start() override;
    void Fields(platform::FieldVisitor& f) override;
    void Methods(platform::MethodVisitor& m) override;

private:
    void RefreshIcons();

    platform::Ref<platform::Image> soundIcon;
    platform::Ref<platform::Image> vibrationIcon;
    platform::Ref<platform::Asset> soundOnSprite;
    platform::Ref<platform::Asset> soundOffSprite;
    platform::Ref<platform::Asset> vibrationOnSprite;
    platform::Ref<platform::Asset> vibrationOffSprite;
};
