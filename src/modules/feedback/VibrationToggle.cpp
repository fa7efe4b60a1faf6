/*
 * Shows the stored vibration choice on a button and flips it on a click, once Start has found the
 * service, a vibrator and the button. SetImage and Toggle rely on that check.
 */
#include "modules/feedback/VibrationToggle.h"

#include "modules/feedback/VibrationController.h"
#include "platform/core/SceneObject.h"
#include "modules/feedback/ToggleSprite.h"
#include "platform/data/Field.h"

namespace KorvelModules::GameFeedback {

LIFESPAN_REGISTER_COMPONENT(VibrationToggle)

void VibrationToggle::Fields(platform::FieldVisitor& f) {
    f("vibrationsOn", vibrationsOn);
    f("vibrationsOff", vibrationsOff);
    f("toggleButton", toggleButton);
}

void VibrationToggle::Start() {
    VibrationController* controller = VibrationController::Instance();
    // The order matters: the controller is tested for null before it is asked about device
    // support.
    if (!controller || !controller->IsVibrationsSupported() || !toggleButton) {
        GetSceneObject().SetActive(false);
        return;
    }
    SetImage();
    toggleButton->onClick.Add(*this, [this] { Toggle(); });
}

void VibrationToggle::SetImage() { ShowToggleSprite(*toggleButton, VibrationController::Instance()->IsVibrationsEnabled(), vibrationsOn, vibrationsOff); }

// Flips before redrawing, since SetImage takes the new state from the service.
void VibrationToggle::Toggle() {
    VibrationController::Instance()->ToggleVibrations();
    SetImage();
}

} // namespace KorvelModules::GameFeedback
