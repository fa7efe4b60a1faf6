/*
 * Sends haptic pulses to the device after checking its vibrator and the player's stored choice,
 * which is read afresh at each request. Create keeps the controller across scene loads, publishes
 * it as the instance and, when given a command controller, registers the console command. That
 * command goes through the same instance and so meets the same checks.
 */
#include "modules/feedback/VibrationController.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/haptics/HapticsDevice.h"

namespace KorvelModules::GameFeedback {

using platform::HapticType;

LIFESPAN_REGISTER_COMPONENT(VibrationController)

VibrationController* VibrationController::Create(CommandHandler::CommandHandlerController* commandHandlerController) {
    auto* controller = platform::SceneObject::Create("VibrationController").AddComponent<VibrationController>();
    controller->Initialize();
    if (commandHandlerController) commandHandlerController->RegisterCommandHandler<VibrationCommandHandler>();
    return controller;
}

void VibrationController::Initialize() {
    platform::DontDestroyOnLoad(GetSceneObject());
    instance = this;
}

bool VibrationController::IsVibrationsSupported() const { return platform::HapticsDevice::Current().HasVibrator(); }

bool VibrationController::IsVibrationsEnabled() const { return platform::Prefs::Current().GetInt(IS_VIBRATIONS_ENABLED, 1) == 1; }

void VibrationController::SetIsVibrationsEnabled(bool enabled) { platform::Prefs::Current().SetInt(IS_VIBRATIONS_ENABLED, enabled ? 1 : 0); }

void VibrationController::ToggleVibrations() { SetIsVibrationsEnabled(!IsVibrationsEnabled()); }

void VibrationController::PlayVibration(HapticType hapticTypes) {
    if (!IsVibrationsSupported() || !IsVibrationsEnabled()) return;
    platform::HapticsDevice::Current().Pulse(hapticTypes);
}

// Compares the time since the last request let through here: with timeBetween 0.2 and a stamp of
// 5.0, a request at 5.1 is dropped and one at 5.3 passes and becomes the new stamp. Direct
// PlayVibration calls do not move the stamp.
void VibrationController::PlayVibrationWithTimeConstraint(HapticType hapticTypes, float timeBetween) {
    if (platform::Time::TimeSinceStart() - latestVibrationTime < timeBetween) return;
    PlayVibration(hapticTypes);
    latestVibrationTime = platform::Time::TimeSinceStart();
}

void VibrationCommandHandler::ConsoleCommands(platform::ConsoleCommands& commands) {
    commands.Add("PlayVibration", &PlayVibration, {"hapticTypes"});
}

// Does nothing when no controller is running.
void VibrationCommandHandler::PlayVibration(HapticType hapticTypes) {
    if (VibrationController* controller = VibrationController::Instance()) controller->PlayVibration(hapticTypes);
}

} // namespace KorvelModules::GameFeedback
