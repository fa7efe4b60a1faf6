#include "progression/GameCommandHandler.h"

#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "progression/Balance.h"
#include "progression/PersistableStateController.h"

void GameCommandHandler::ConsoleCommands(platform::ConsoleCommands& commands) {
    commands.Add("ClearPlayerPrefs", &ClearPlayerPrefs, {});
    commands.Add("SetCurrencyAmount", &SetCurrencyAmount, {"currencyAmount"});
    commands.Add("SetTimeScale", &SetTimeScale, {"timeScale"});
}

void GameCommandHandler::ClearPlayerPrefs() {
    platform::Prefs::Current().DeleteKey(PersistableStateController::PERSISTABLE_STATE_KEY);
    platform::Application::Quit();
}

void GameCommandHandler::SetCurrencyAmount(int currencyAmount) {
    if (Balance* balance = Balance::Instance()) balance->Set(currencyAmount);
    ReloadScene();
}

void GameCommandHandler::SetTimeScale(float timeScale) { platform::Time::SetTimeScale(timeScale); }

void GameCommandHandler::ReloadScene() {
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().Name());
}
