#pragma once
// The game's single entry point for haptic feedback: one pulse of a type when the device can
// vibrate and the player has not switched vibrations off (preference "IS_VIBRATIONS_ENABLED",
// 1 on, 0 off, absent = on), and a rate-limited variant.
#include "modules/commands/CommandHandlerController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/haptics/Haptics.h"

namespace KorvelModules::GameFeedback {

class VibrationController final : public platform::Behaviour {
    LIFESPAN_TYPE(VibrationController)
public:
    static VibrationController* Create(CommandHandler::CommandHandlerController* commandHandlerController);
    static VibrationController* Instance() { return instance.Get(); }

    bool IsVibrationsSupported() const;
    bool IsVibrationsEnabled() const;
    void SetIsVibrationsEnabled(bool enabled);
    void ToggleVibrations();
    void PlayVibration(platform::HapticType hapticTypes);
    void PlayVibrationWithTimeConstraint(platform::HapticType hapticTypes, float timeBetween);

    float latestVibrationTime = 0;

private:
    static constexpr const char* IS_VIBRATIONS_ENABLED = "IS_VIBRATIONS_ENABLED";
    void Initialize();
    static inline platform::Ref<VibrationController> instance;
};

// The developer command that plays any pulse type by hand.
class VibrationCommandHandler {
public:
    static void ConsoleCommands(platform::ConsoleCommands& commands);

private:
    static void PlayVibration(platform::HapticType hapticTypes);
};

} // namespace KorvelModules::GameFeedback
