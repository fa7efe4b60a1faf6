/*
 * Checks the rules that turn saved upgrade levels into prices, income, ramp height and speeds, and
 * what a purchase sends and saves. The tests set levels directly in the shared saved state and
 * numbers in a local database, then ask the controller. Speeds are figures it holds from its last
 * refresh, so a change to their inputs shows only after UpdateProperties or the first frame. A
 * purchase instead goes through IncreaseLevelIndex and is judged by the log and the stored text.
 */
#include "platform/services/AnalyticsClient.h"
#include "progression/PersistableStateController.h"
#include "progression/UpgradeController.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

class Upgrades : public ::testing::Test {
protected:
    Upgrades() {
        // The saved state must exist first, as State() dereferences the instance that this call
        // sets up.
        PersistableStateController::Create();
        // As the tests below bear out, a row holds the first price, the price multiplier, the
        // level limit, the base value and the gain per level.
        database.rampUpgradeStats = {100, 1.5f, 10, 40, 5};
        database.speedUpgradeStats = {50, 1.2f, 20, 30, 2};
        database.earningsUpgradeStats = {80, 1.3f, 8, 0, 0.1f};
        controller = platform::SceneObject::Create("Upgrades").AddComponent<UpgradeController>();
        controller->upgradeDatabase = &database;
    }
    PersistableState& State() { return *PersistableState::Instance(); }
    TestWorld world;
    UpgradeDatabase database;
    UpgradeController* controller = nullptr;
};

TEST_F(Upgrades, PricesGrowByTheMultiplierRule) {
    const int expected[] = {100, 103, 110};  // 103.375 and 110.125 rounded
    for (int level = 0; level < 3; ++level) {
        State().strengthUpgradeLevelIndex = level;
        EXPECT_EQ(controller->GetNextBaseUpgradePrice(UpgradeType::Ramp), expected[level]) << level;
    }
    State().strengthUpgradeLevelIndex = 10;
    EXPECT_TRUE(controller->IsMaxedOut(UpgradeType::Ramp));
    EXPECT_GT(controller->GetNextBaseUpgradePrice(UpgradeType::Ramp), 0) << "still computable at the limit";
    EXPECT_EQ(controller->GetCurrentLevelIndex(static_cast<UpgradeType>(7)), -1);
}

TEST_F(Upgrades, IncomeUsesTheBandOfTheWholeDistanceAndRoundsHalvesToEven) {
    struct Case {
        float distance, earnings;
        int income;
    };
    // The band's rate applies to the whole distance, not just the part inside the band: 4400 earns
    // 440 at 0.1, while 4401 earns 1760 at 0.4. 9501 at 1.5 gives 14251.5, which rounds to the
    // even 14252. In the last case 2000 gains a tenth, 200.
    const Case cases[] = {{500, 0, 25},   {501, 0, 50},        {4400, 0, 440},  {4401, 0, 1760}, {9501, 0, 14252},
                          {29501, 0, 59002}, {0, 0, 0},        {400, 0, 20},    {5000, 0.1f, 2200}};
    for (const Case& c : cases) {
        database.earningsUpgradeStats.baseValue = c.earnings;
        controller->UpdateProperties();
        EXPECT_EQ(controller->GetIncome(c.distance), c.income) << c.distance;
    }
    // Rounding halves upwards would make the bonus 13 and the income 63, so this case tells the
    // two rules apart.
    database.earningsUpgradeStats.baseValue = 0.25f;  // 501 earns 50, and a bonus of 12.5 rounded to 12
    controller->UpdateProperties();
    EXPECT_EQ(controller->GetIncome(501), 62);
    database.earningsUpgradeStats.baseValue = 0.3f;
    controller->UpdateProperties();
    EXPECT_EQ(controller->GetIncome(501), 65);
}

TEST_F(Upgrades, TheRampHeightFollowsTheRampLevelOnly) {
    // Height is the share of the level limit of 10, times 100: level 5 gives 50, and level 14 is
    // held at 100.
    const std::pair<int, float> cases[] = {{0, 0}, {5, 50}, {10, 100}, {14, 100}};
    for (auto [level, height] : cases) {
        State().strengthUpgradeLevelIndex = level;
        // A high speed level is set as well, so a height that took it into account would come out
        // wrong.
        State().speedUpgradeLevelIndex = 20;
        EXPECT_FLOAT_EQ(controller->GetRampHeight(), height) << level;
    }
}

TEST_F(Upgrades, ValuesAreAnnouncedOnceBeforeTheFirstFrameAndAfterEachRefresh) {
    int announcements = 0;
    controller->OnUpdateProperties += [&] { ++announcements; };
    EXPECT_EQ(controller->CurrentRampSpeed(), 0) << "0 until the first refresh";
    world.Step();
    EXPECT_EQ(announcements, 1);
    EXPECT_FLOAT_EQ(controller->CurrentRampSpeed(), 40);
    EXPECT_FLOAT_EQ(controller->CurrentSpeed(), 30);
    // The speed after the refresh is 30 + 3 * 2 = 36.
    State().speedUpgradeLevelIndex = 3;
    controller->UpdateProperties();
    EXPECT_EQ(announcements, 2);
    EXPECT_FLOAT_EQ(controller->CurrentSpeed(), 36);
    EXPECT_EQ(UpgradeController::Instance(), controller);
}

TEST_F(Upgrades, APurchaseSendsTheTotalAndTypeEventsThenSavesTheLevel) {
    platform::AnalyticsClient::Initialize();
    LogCapture log;
    controller->IncreaseLevelIndex(UpgradeType::Ramp);
    controller->IncreaseLevelIndex(UpgradeType::Ramp);
    controller->IncreaseLevelIndex(UpgradeType::Speed);
    std::vector<std::string> events;
    for (const auto& [level, line] : log.lines) {
        // 30 is the length of the prefix just tested, so the event name alone is kept.
        if (line.starts_with("GameAnalytics_logCustomEvent: ")) events.push_back(line.substr(30));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"Upgrade:Total:Level_001", "Upgrade:Ramp:Level_001", "Upgrade:Total:Level_002",
                                                "Upgrade:Ramp:Level_002", "Upgrade:Total:Level_003", "Upgrade:Speed:Level_001"}));
    // Nothing in the test calls Save, so the levels found here were written by the purchases
    // themselves.
    const std::string saved = world.engine.prefs.GetString("PersistableStateKey");
    EXPECT_NE(saved.find("\"strengthUpgradeLevelIndex\":2"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"speedUpgradeLevelIndex\":1"), std::string::npos) << saved;
    log.lines.clear();
    controller->IncreaseLevelIndex(static_cast<UpgradeType>(9));
    EXPECT_EQ(log.lines.size(), 1u) << "outside the enumeration only the total event is sent";
}

} // namespace
