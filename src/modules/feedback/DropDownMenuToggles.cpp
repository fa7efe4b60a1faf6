/*
 * Flips the player's sound and vibration choices through their services and redraws both icons
 * from what the services then report. No copy of either choice is kept here, so RefreshIcons
 * follows each toggle and also runs once from Start.
 */
#include "modules/feedback/DropDownMenuToggles.h"

#include "modules/feedback/SoundController.h"
#include "modules/feedback/VibrationController.h"
#include "platform/core/Log.h"
#include "platform/core/MethodVisitor.h"
#include "platform/data/Field.h"

LIFESPAN_REGISTER_COMPONENT(DropDownMenuToggles)

using KorvelModules::GameFeedback::SoundController;
using KorvelModules::GameFeedback::VibrationController;

namespace {

void ShowChoice(platform::Image* icon, bool on, platform::Asset* onSprite, platform::Asset* offSprite) {
    if (icon) icon->SetSprite(on ? onSprite : offSprite);
}

// Both services are needed before either icon is drawn, because RefreshIcons calls through the two
// instances without checking them again.
bool ServicesReady() {
    if (SoundController::Instance() && VibrationController::Instance()) return true;
    platform::Log::Warning("DropDownMenuToggles needs the sound and vibration services; the icons stay as they are");
    return false;
}

} // namespace

void DropDownMenuToggles::Fields(platform::FieldVisitor& f) {
    f("soundIcon", soundIcon);
    f("vibrationIcon", vibrationIcon);
    f("soundOnSprite", soundOnSprite);
    f("soundOffSprite", soundOffSprite);
    f("vibrationOnSprite", vibrationOnSprite);
    f("vibrationOffSprite", vibrationOffSprite);
}

// Template data finds the two toggles by these strings, so renaming one here breaks the buttons
// wired to it.
void DropDownMenuToggles::Methods(platform::MethodVisitor& m) {
    m("ToggleSounds", [this] { ToggleSounds(); });
    m("ToggleVibrations", [this] { ToggleVibrations(); });
}

void DropDownMenuToggles::Start() { RefreshIcons(); }

void DropDownMenuToggles::ToggleSounds() {
    // Without the service the flip is skipped, and the refresh below then logs the warning and
    // leaves both icons alone.
    if (auto* sound = SoundController::Instance()) sound->ToggleSound();
    RefreshIcons();
}

void DropDownMenuToggles::ToggleVibrations() {
    if (auto* vibration = VibrationController::Instance()) vibration->ToggleVibrations();
    RefreshIcons();
}

void DropDownMenuToggles::RefreshIcons() {
    if (!ServicesReady()) return;
    ShowChoice(soundIcon.Get(), SoundController::Instance()->IsSoundsEnabled(), soundOnSprite.Get(), soundOffSprite.Get());
    ShowChoice(vibrationIcon.Get(), VibrationController::Instance()->IsVibrationsEnabled(), vibrationOnSprite.Get(),
               vibrationOffSprite.Get());
}
