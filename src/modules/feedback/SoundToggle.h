#pragma once
// The control that shows and flips the player's sounds-on/off choice; it hides itself when there
// is no sound service.
#include "platform/core/Asset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace KorvelModules::GameFeedback {

class SoundToggle final : public platform::Behaviour {
    LIFESPAN_TYPE(SoundToggle)
public:
    platform::Ref<platform::Asset> soundOn;   // sprite shown while sounds are on
    platform::Ref<platform::Asset> soundOff;
    platform::Ref<platform::Button> toggleButton;

    void Toggle();
    void Fields(platform::FieldVisitor& f) override;
    void Start() override;

private:
    void SetImage();
};

} // namespace KorvelModules::GameFeedback
