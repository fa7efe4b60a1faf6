/*
 * Builds one row per rewarded round from the round hub's events. Watch attaches two handlers to a
 * hub: the launch stores its grade in the shared state, and the due reward makes RowNow join that
 * grade with the result, the saved progress and the upgrade prices.
 */
#include "app/RoundLog.h"

#include "game/GameController.h"
#include "platform/math/Mathf.h"
#include "progression/PersistableState.h"
#include "progression/UpgradeController.h"

#include <sstream>

namespace {

// In the same order as the levels RowNow fills in, so one index means one upgrade in both arrays.
const UpgradeType UPGRADES[] = {UpgradeType::Ramp, UpgradeType::Speed, UpgradeType::Earnings};

} // namespace

std::string RoundLine(const RoundRow& row) {
    const RoundResult& result = row.result;
    std::ostringstream line;
    // Distance and years are cut, not rounded: 2.87 years becomes 28 tenths and prints as 2.8.
    line << "round " << row.round << ": run " << result.run << ", close " << row.closeFactor << ", distance "
         << static_cast<int>(result.distance) << ", years " << static_cast<int>(result.years * 10) / 10.0f << ", reward "
         << result.reward << ", balance " << row.balance << ", levels " << row.levels[0] << "/" << row.levels[1] << "/"
         << row.levels[2];
    return line.str();
}

RoundRow RoundLog::RowNow(const State& state, RoundResult result) {
    RoundRow row;
    row.round = static_cast<int>(state.rows.size()) + 1;
    row.closeFactor = state.closeFactor;
    row.result = result;
    // The reward is still to be added to the saved currency here: 8 saved and a reward of 12 give
    // a balance of 20.
    row.balance = platform::Mathf::SaturatingAdd(PersistableState::Instance()->currency, result.reward);
    const PersistableState& saved = *PersistableState::Instance();
    row.levels = {saved.strengthUpgradeLevelIndex, saved.speedUpgradeLevelIndex, saved.earningsUpgradeLevelIndex};
    const UpgradeController* upgrades = UpgradeController::Instance();
    for (size_t i = 0; i < std::size(UPGRADES); ++i) {
        row.nextPrices[i] = !upgrades || upgrades->IsMaxedOut(UPGRADES[i]) ? -1 : upgrades->GetNextBaseUpgradePrice(UPGRADES[i]);
    }
    return row;
}

void RoundLog::Watch() {
    GameController* hub = GameController::Instance();
    // Attaching twice to one hub would log its rounds twice.
    if (!hub || hub == watchedHub.Get()) return;
    watchedHub = hub;
    hub->events.OnLaunch.Add(*hub, [shared = state](Launch launch) { shared->closeFactor = launch.closeFactor; });
    hub->events.OnRewardDue.Add(*hub, [shared = state](RoundResult result) { shared->rows.push_back(RowNow(*shared, result)); });
}
