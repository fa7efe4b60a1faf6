/*
 * Shows the stored sound choice on a button and flips it on a click. Start checks the service and
 * the button once; SetImage and Toggle then use both unchecked, so neither may run without them.
 */
#include "modules/feedback/SoundToggle.h"

#include "modules/feedback/SoundController.h"
#include "platform/core/SceneObject.h"
#include "modules/feedback/ToggleSprite.h"
#include "platform/data/Field.h"

namespace KorvelModules::GameFeedback {

LIFESPAN_REGISTER_COMPONENT(SoundToggle)

void SoundToggle::Fields(platform::FieldVisitor& f) {
    f("soundOn", soundOn);
    f("soundOff", soundOff);
    f("toggleButton", toggleButton);
}

void SoundToggle::Start() {
    if (!SoundController::Instance() || !toggleButton) {  // no button: its data lost it, as its file said
        GetSceneObject().SetActive(false);
        return;
    }
    SetImage();
    toggleButton->onClick.Add(*this, [this] { Toggle(); });
}

void SoundToggle::SetImage() { ShowToggleSprite(*toggleButton, SoundController::Instance()->IsSoundsEnabled(), soundOn, soundOff); }

// The flip comes first because SetImage reads the choice back from the service.
void SoundToggle::Toggle() {
    SoundController::Instance()->ToggleSound();
    SetImage();
}

} // namespace KorvelModules::GameFeedback
