#pragma once
// The model behind the three upgrades: levels from the saved record, tuning from the upgrade
// database; prices, values, the ramp's height and the diamonds a distance earns. It raises
// OnUpdateProperties whenever the values change. One per game scene.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "progression/UpgradeDatabase.h"

// A band of the income rule: a distance above `above` (and not above the band before it) earns
// `factor` times the whole distance. Listed from the top down; the last band takes the rest.
struct IncomeBand {
    float above;
    float factor;
};

class UpgradeController final : public platform::Behaviour {
    LIFESPAN_TYPE(UpgradeController)
public:
    static constexpr IncomeBand INCOME_BANDS[] = {{29500, 2.0f}, {9500, 1.5f}, {4400, 0.4f}, {500, 0.1f}, {0, 0.05f}};
    static int IncomeBandIndex(float distance);  // into INCOME_BANDS
    static UpgradeController* Instance() { return instance.Get(); }

    platform::Ref<UpgradeDatabase> upgradeDatabase;
    platform::Event<void()> OnUpdateProperties;
    platform::Event<void(UpgradeType, int)> OnUpgradePurchased;  // the upgrade and its new level index, once saved

    float CurrentRampSpeed() const { return currentRampSpeed; }
    float CurrentSpeed() const { return currentSpeed; }
    float CurrentEarningsMultiplier() const { return currentEarningsMultiplier; }

    int GetCurrentLevelIndex(UpgradeType upgradeType) const;  // -1 outside the enumeration
    bool IsMaxedOut(UpgradeType upgradeType) const;
    int GetNextBaseUpgradePrice(UpgradeType upgradeType) const;
    void IncreaseLevelIndex(UpgradeType upgradeType);
    int LevelLimit(UpgradeType upgradeType) const;
    // A developer's shortcut past the shop: sets and saves a level from 0 to LevelLimit, with no
    // price and no design events; false (nothing changed) outside that range.
    bool SetLevelIndex(UpgradeType upgradeType, int level);
    void UpdateProperties();
    float GetRampHeight() const;
    int GetIncome(float distance) const;

    void Fields(platform::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;

private:
    int UsedLevel(UpgradeType upgradeType) const;
    float GetCurrentBaseUpgradeValue(UpgradeType upgradeType) const;
    const GeneralUpgradeStats* GetGeneralUpgradeStats(UpgradeType upgradeType) const;
    float GetIncomeAsFloat(float distance) const;
    static int32_t* LevelField(UpgradeType upgradeType);

    float currentRampSpeed = 0, currentSpeed = 0, currentEarningsMultiplier = 0;
    static inline platform::Ref<UpgradeController> instance;
};
