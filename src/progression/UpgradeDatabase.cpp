/*
 * Registers the tuning asset and names its stored fields: the visitor descends from the database
 * into three blocks of five numbers, one per upgrade.
 */
#include "progression/UpgradeDatabase.h"

LIFESPAN_REGISTER_ASSET(UpgradeDatabase)

void GeneralUpgradeStats::Fields(platform::FieldVisitor& f) {
    f("baseCost", baseCost);
    f("multiplier", multiplier);
    f("levelLimit", levelLimit);
    f("baseValue", baseValue);
    f("deltaValue", deltaValue);
}

void UpgradeDatabase::Fields(platform::FieldVisitor& f) {
    f("rampUpgradeStats", rampUpgradeStats);
    f("speedUpgradeStats", speedUpgradeStats);
    f("earningsUpgradeStats", earningsUpgradeStats);
}
