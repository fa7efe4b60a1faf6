#pragma once
// The tuning of the three upgrades, a data asset (data/assets/UpgradeDatabase.json).
#include "platform/core/Asset.h"
#include "platform/data/Field.h"

#include <cstdint>

enum class UpgradeType : int32_t { Ramp = 0, Speed = 1, Earnings = 2 };

template <>
struct platform::EnumNames<UpgradeType> {
    static const std::vector<EnumName>* Get() {
        static const std::vector<EnumName> names{{"Ramp", 0}, {"Speed", 1}, {"Earnings", 2}};
        return &names;
    }
};

struct GeneralUpgradeStats {
    int32_t baseCost = 0;     // price of the first level
    float multiplier = 1;     // growth of the price
    int32_t levelLimit = 1;   // levels that can be bought
    float baseValue = 0;      // value at level index 0
    float deltaValue = 0;     // value added per level
    void Fields(platform::FieldVisitor& f);
};

class UpgradeDatabase final : public platform::Asset {
    LIFESPAN_TYPE(UpgradeDatabase)
public:
    GeneralUpgradeStats rampUpgradeStats;
    GeneralUpgradeStats speedUpgradeStats;
    GeneralUpgradeStats earningsUpgradeStats;
    void Fields(platform::FieldVisitor& f) override;
};
