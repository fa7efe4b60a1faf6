#pragma once
// The control that shows and flips the player's vibrations-on/off choice; it hides itself when
// there is no vibration service or the device cannot vibrate.
#include "platform/core/Asset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace KorvelModules::GameFeedback {

class VibrationToggle final : public platform::Behaviour {
    LIFESPAN_TYPE(VibrationToggle)
public:
    platform::Ref<platform::Asset> vibrationsOn;   // sprite shown while vibrations are on
    platform::Ref<platform::Asset> vibrationsOff;
    platform::Ref<platform::Button> toggleButton;

    void Toggle();
    void Fields(platform::FieldVisitor& f) override;
    void Start() override;

private:
    void SetImage();
};

} // namespace KorvelModules::GameFeedback
