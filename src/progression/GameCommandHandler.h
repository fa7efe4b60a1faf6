#pragma once
// The game's own developer commands.
#include "platform/services/DeveloperConsole.h"
#include "progression/UpgradeDatabase.h"

class GameCommandHandler {
public:
    static void ConsoleCommands(platform::ConsoleCommands& commands);

private:
    static void ClearPlayerPrefs();                     // forget the saved progress and quit
    static void SetCurrencyAmount(int currencyAmount);  // set the balance, save, reload the scene
    static void SetTimeScale(float timeScale);
    static void SetUpgradeLevel(UpgradeType upgradeType, int level);  // 0 to the limit; save, reload
    static void MaxUpgrades();                                       // every upgrade at its limit
    static void ReloadScene();                          // not a command
};
