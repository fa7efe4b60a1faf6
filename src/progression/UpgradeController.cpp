/*
 * Works out what the three upgrades cost and give, and what a distance earns. Levels live in the
 * PersistableState record and tuning in the upgrade database; prices are computed from both on
 * each call, while the current values are cached by UpdateProperties. Start fills that cache.
 * IncreaseLevelIndex and SetLevelIndex change and save a level but leave the cache alone, so the
 * old values hold until UpdateProperties runs again.
 */
#include "progression/UpgradeController.h"

#include "modules/analytics/EventLogger.h"
#include "platform/math/Mathf.h"
#include "progression/PersistableStateController.h"

#include <algorithm>
#include <cmath>
#include <iterator>

LIFESPAN_REGISTER_COMPONENT_ORDERED(UpgradeController, 100)

namespace {

const char* TypeName(UpgradeType type) {
    switch (type) {
    case UpgradeType::Ramp: return "Ramp";
    case UpgradeType::Speed: return "Speed";
    case UpgradeType::Earnings: return "Earnings";
    }
    return nullptr;
}

// What the upgrades are worth when the data names no database: nothing, and none is for sale.
const GeneralUpgradeStats NO_UPGRADE{0, 1, 0, 0, 0};

} // namespace

void UpgradeController::Fields(platform::FieldVisitor& f) { f("upgradeDatabase", upgradeDatabase); }

void UpgradeController::Awake() { instance = this; }

void UpgradeController::Start() { UpdateProperties(); }

// Points into the live record, so a write through it changes the progress at once, but the stored
// copy only at the next Save. Null for a value outside the enumeration.
int32_t* UpgradeController::LevelField(UpgradeType upgradeType) {
    PersistableState* state = PersistableState::Instance();
    switch (upgradeType) {
    case UpgradeType::Ramp: return &state->strengthUpgradeLevelIndex;
    case UpgradeType::Speed: return &state->speedUpgradeLevelIndex;
    case UpgradeType::Earnings: return &state->earningsUpgradeLevelIndex;
    }
    return nullptr;
}

int UpgradeController::GetCurrentLevelIndex(UpgradeType upgradeType) const {
    const int32_t* level = LevelField(upgradeType);
    return level ? *level : -1;
}

// The level that prices and values are worked out for: the stored one, held within the levels
// that can be bought. A stored level far past the limit stays stored, but it neither overflows a
// price nor launches the baby beyond the end of the track.
int UpgradeController::UsedLevel(UpgradeType upgradeType) const {
    // With a limit of 10, a stored 14 counts as 10; the -1 of an unknown type counts as 0.
    return std::max(0, std::min(GetCurrentLevelIndex(upgradeType), GetGeneralUpgradeStats(upgradeType)->levelLimit));
}

const GeneralUpgradeStats* UpgradeController::GetGeneralUpgradeStats(UpgradeType upgradeType) const {
    if (!upgradeDatabase) return &NO_UPGRADE;
    switch (upgradeType) {
    case UpgradeType::Ramp: return &upgradeDatabase->rampUpgradeStats;
    case UpgradeType::Speed: return &upgradeDatabase->speedUpgradeStats;
    case UpgradeType::Earnings: return &upgradeDatabase->earningsUpgradeStats;
    }
    return &NO_UPGRADE;
}

bool UpgradeController::IsMaxedOut(UpgradeType upgradeType) const {
    // Compares the stored level, not the held one. Without a database the limit is 0, so level 0
    // is already maxed out.
    return GetCurrentLevelIndex(upgradeType) >= LevelLimit(upgradeType);
}

int UpgradeController::GetNextBaseUpgradePrice(UpgradeType upgradeType) const {
    const GeneralUpgradeStats& stats = *GetGeneralUpgradeStats(upgradeType);
    const float level = static_cast<float>(UsedLevel(upgradeType));
    // At level 0 the second term vanishes and the price is baseCost. With baseCost 100, multiplier
    // 2 and level 3 it is 100 + 2 × 3 × 2^4 = 196.
    const float price = static_cast<float>(stats.baseCost) + stats.multiplier * level * std::pow(stats.multiplier, level + 1.0f);
    return platform::Mathf::RoundToInt(price);
}

float UpgradeController::GetCurrentBaseUpgradeValue(UpgradeType upgradeType) const {
    const GeneralUpgradeStats& stats = *GetGeneralUpgradeStats(upgradeType);
    return stats.baseValue + stats.deltaValue * static_cast<float>(UsedLevel(upgradeType));
}

// Takes no payment and checks no limit; the caller has to settle both beforehand.
void UpgradeController::IncreaseLevelIndex(UpgradeType upgradeType) {
    PersistableState& state = *PersistableState::Instance();
    using platform::Mathf::SaturatingAdd;
    // Levels 2, 1 and 0 give a total of 4, counting this purchase before its field is raised
    // below.
    int total = 1;  // the level this purchase adds
    for (const int32_t level : {state.strengthUpgradeLevelIndex, state.speedUpgradeLevelIndex, state.earningsUpgradeLevelIndex}) {
        total = SaturatingAdd(total, level);
    }
    EventLogger::logCustomEvent("Upgrade:Total:Level_" + EventLogger::PadNumber(total, 3));
    if (int32_t* level = LevelField(upgradeType)) {
        *level = SaturatingAdd(*level, 1);
        // TypeName cannot be null here: it knows the same three types for which LevelField gives a
        // field.
        EventLogger::logCustomEvent(std::string("Upgrade:") + TypeName(upgradeType) + ":Level_" + EventLogger::PadNumber(*level, 3));
    }
    PersistableStateController::Instance()->Save();
    OnUpgradePurchased.Invoke(upgradeType, GetCurrentLevelIndex(upgradeType));
}

int UpgradeController::LevelLimit(UpgradeType upgradeType) const { return GetGeneralUpgradeStats(upgradeType)->levelLimit; }

bool UpgradeController::SetLevelIndex(UpgradeType upgradeType, int level) {
    int32_t* field = LevelField(upgradeType);
    // Without a database the limit is 0, so only level 0 is accepted.
    if (!field || level < 0 || level > LevelLimit(upgradeType)) return false;
    *field = level;
    PersistableStateController::Instance()->Save();
    return true;
}

void UpgradeController::UpdateProperties() {
    currentRampSpeed = GetCurrentBaseUpgradeValue(UpgradeType::Ramp);
    currentSpeed = GetCurrentBaseUpgradeValue(UpgradeType::Speed);
    currentEarningsMultiplier = GetCurrentBaseUpgradeValue(UpgradeType::Earnings);
    // Raised after all three values are set, so a listener never reads a mix of old and new.
    OnUpdateProperties.Invoke();
}

float UpgradeController::GetRampHeight() const {
    const int limit = LevelLimit(UpgradeType::Ramp);
    // Level 5 of 20 gives a height of 25. A limit of 0 would divide by zero, so it gives 0, and a
    // stored level past the limit is clamped to 100.
    const float fraction = limit > 0 ? static_cast<float>(GetCurrentLevelIndex(UpgradeType::Ramp)) / static_cast<float>(limit) : 0;
    return 100.0f * platform::Mathf::Clamp01(fraction);
}

int UpgradeController::IncomeBandIndex(float distance) {
    constexpr int last = static_cast<int>(std::size(INCOME_BANDS)) - 1;
    for (int i = 0; i < last; ++i) {
        // The first match wins, which relies on the bands running from the top down. The bound is
        // exclusive: exactly 9500 falls into the 4400 band.
        if (distance > INCOME_BANDS[i].above) return i;
    }
    return last;
}

float UpgradeController::GetIncomeAsFloat(float distance) const { return INCOME_BANDS[IncomeBandIndex(distance)].factor * distance; }

int UpgradeController::GetIncome(float distance) const {
    const int earned = platform::Mathf::RoundToInt(GetIncomeAsFloat(distance));
    // The multiplier is a bonus on top of the rounded income, not a replacement: a distance of
    // 5000 earns 0.4 × 5000 = 2000, and a multiplier of 0.5 adds 1000, making 3000.
    return platform::Mathf::SaturatingAdd(earned, platform::Mathf::RoundToInt(currentEarningsMultiplier * static_cast<float>(earned)));
}
