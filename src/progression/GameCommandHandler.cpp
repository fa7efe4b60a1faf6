/*
 * Registers the developer console's commands and carries them out. Changes to the balance and the
 * upgrade levels go through the live Balance and UpgradeController, and the active scene is then
 * reloaded so that its objects start again from the new values. The time scale is set without a
 * reload, and clearing the progress ends the process instead.
 */
#include "progression/GameCommandHandler.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "progression/Balance.h"
#include "progression/PersistableStateController.h"
#include "progression/UpgradeController.h"

namespace {

// MaxUpgrades walks this list, so a type added to the enumeration must be added here too.
const UpgradeType UPGRADE_TYPES[] = {UpgradeType::Ramp, UpgradeType::Speed, UpgradeType::Earnings};

// The levels and their limits come with the game scene's upgrade model.
UpgradeController* UpgradesOrWarn(const char* command) {
    UpgradeController* upgrades = UpgradeController::Instance();
    if (!upgrades) platform::Log::Warning(std::string(command) + ": there are no upgrades in this scene");
    return upgrades;
}

} // namespace

void GameCommandHandler::ConsoleCommands(platform::ConsoleCommands& commands) {
    commands.Add("ClearPlayerPrefs", &ClearPlayerPrefs, {});
    commands.Add("SetCurrencyAmount", &SetCurrencyAmount, {"currencyAmount"});
    commands.Add("SetTimeScale", &SetTimeScale, {"timeScale"});
    commands.Add("SetUpgradeLevel", &SetUpgradeLevel, {"upgradeType", "level"});
    commands.Add("MaxUpgrades", &MaxUpgrades, {});
}

void GameCommandHandler::ClearPlayerPrefs() {
    // Only the progress key goes; other preferences, including the text under
    // UNREADABLE_STATE_KEY, stay.
    platform::Prefs::Current().DeleteKey(PersistableStateController::PERSISTABLE_STATE_KEY);
    // The record in memory still holds the old progress, and a later Save would write it back.
    platform::Application::Quit();
}

void GameCommandHandler::SetCurrencyAmount(int currencyAmount) {
    if (Balance* balance = Balance::Instance()) balance->Set(currencyAmount);
    ReloadScene();
}

void GameCommandHandler::SetTimeScale(float timeScale) { platform::Time::SetTimeScale(timeScale); }

void GameCommandHandler::SetUpgradeLevel(UpgradeType upgradeType, int level) {
    UpgradeController* upgrades = UpgradesOrWarn("SetUpgradeLevel");
    if (!upgrades) return;
    // The range check is made inside SetLevelIndex, which also saves; a refused level leaves the
    // scene running without a reload.
    if (!upgrades->SetLevelIndex(upgradeType, level)) {
        platform::Log::Warning("SetUpgradeLevel: level must be 0 to " + std::to_string(upgrades->LevelLimit(upgradeType)) + ", got " +
                               std::to_string(level) + "; nothing changed");
        return;
    }
    ReloadScene();
}

void GameCommandHandler::MaxUpgrades() {
    UpgradeController* upgrades = UpgradesOrWarn("MaxUpgrades");
    if (!upgrades) return;
    for (UpgradeType type : UPGRADE_TYPES) upgrades->SetLevelIndex(type, upgrades->LevelLimit(type));
    ReloadScene();
}

void GameCommandHandler::ReloadScene() {
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().Name());
}
