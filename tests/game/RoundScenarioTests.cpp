// Whole rounds on the real game data, played through the screens the way a player plays them, one
// for each way of launching: what the player sees and what is saved, from the press to the next
// round's throw after a purchase. Tuning numbers come from the loaded upgrade database.
#include "game/BabyCarriage.h"
#include "game/DistanceLine.h"
#include "game/LaunchLine.h"
#include "game/Player.h"
#include "game/Stretcher.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "progression/Balance.h"
#include "progression/CurrencyBar.h"
#include "progression/PersistableState.h"
#include "progression/UpgradeController.h"
#include "screens/LevelEndedView.h"
#include "support/UiClick.h"
#include "RoundWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using namespace platform;
using testing_support::ClickUi;
using testing_support::RoundWorld;

namespace {

enum class Reach { Near, BeyondTheCarriage };  // where the upgrades put the predicted landing
enum class Ending { Catch, Landing };

struct Scenario {
    const char* name;
    int closeFactor;    // the zone pressed in; 0: no press, the overshoot launches
    Reach reach;
    const char* grade;  // the word shown at lift-off
    float speedShare;   // of the upgrades' launch speed
    Ending ending;
};

// What one round showed and told.
struct Round {
    Launch launch;
    float launchSpeed = 0;
    std::string gradeShown;
    bool caught = false, landed = false;
    RoundResult result;
    std::string rewardShown;
};

void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

float ValueAt(const GeneralUpgradeStats& stats, int level) { return stats.baseValue + stats.deltaValue * level; }

class RoundScenario : public ::testing::TestWithParam<Scenario> {
protected:
    // The launch speed the upgrades give at the saved levels: the ramp's value plus the speed's.
    float UpgradesSpeed() const {
        const UpgradeDatabase& database = *UpgradeController::Instance()->upgradeDatabase;
        const PersistableState& state = *PersistableState::Instance();
        return ValueAt(database.rampUpgradeStats, state.strengthUpgradeLevelIndex) +
               ValueAt(database.speedUpgradeStats, state.speedUpgradeLevelIndex);
    }

    bool CarriageShown() { return world.Hub().player->babyCarriage->GetSceneObject().ActiveSelf(); }

    // Levels, as a player who bought them has, until the landing is out of the carriage's reach:
    // speed first, then the ramp, each announced as a purchase announces it.
    void BuyLevelsUntilTheCarriageHides() {
        UpgradeController& upgrades = *UpgradeController::Instance();
        PersistableState& state = *PersistableState::Instance();
        while (CarriageShown()) {
            if (!upgrades.IsMaxedOut(UpgradeType::Speed)) ++state.speedUpgradeLevelIndex;
            else if (!upgrades.IsMaxedOut(UpgradeType::Ramp)) ++state.strengthUpgradeLevelIndex;
            else break;
            upgrades.UpdateProperties();
        }
        ASSERT_FALSE(CarriageShown()) << "no upgrade throws that far";
    }

    void Listen() {
        RoundEvents& events = world.Hub().events;
        events.OnLaunch += [this](Launch launch) {
            round.launch = launch;
            round.launchSpeed = world.Hub().player->SpeedV().Magnitude();
        };
        events.OnCarriageCatch += [this] { round.caught = true; };
        events.OnGroundContact += [this](GroundContact contact) { round.landed |= contact == GroundContact::Landing; };
        events.OnRoundEnd += [this](RoundResult result) { round.result = result; };
    }

    // True when the stretcher's line will be in the wanted zone in the next frame, when a press lands.
    bool LineEntersZoneNextFrame(int closeFactor) {
        const Stretcher& stretcher = *world.Hub().stretcher;
        if (!stretcher.isRunning || stretcher.speedV.Magnitude() <= 0) return false;
        const Vector3 step = Vector3::Forward() * (stretcher.speed * Time::DeltaTime());
        const Vector3 ahead = stretcher.stretcherLine->GetTransform().Position() + step;
        return stretcher.launchLine->GetCloseFactor(ahead) == closeFactor;
    }

    // From the start screen to the reward screen, pressing once in the scenario's zone.
    void PlayToTheReward() {
        round = {};
        Listen();
        ASSERT_TRUE(ClickUi(world, "StartButton"));
        bool pressed = GetParam().closeFactor == 0;
        ASSERT_TRUE(world.StepUntil([&] {
            if (!pressed && LineEntersZoneNextFrame(GetParam().closeFactor)) {
                world.engine.script.Click({Screen::Width() * 0.5f, Screen::Height() * 0.5f});
                pressed = true;
            }
            // The in-run display writes the word in the lift-off's step, after the test's own handlers.
            if (round.gradeShown.empty() && world.Hub().player->IsFlying()) round.gradeShown = world.Hud()->feedBackText->Text();
            return world.engine.runtime.ActiveScene().Find("LevelEndedView") != nullptr;
        }, 60));
        world.Step();
        round.rewardShown = world.engine.runtime.ActiveScene().Find("LevelEndedView")->GetComponent<LevelEndedView>()->coinAmount->Text();
    }

    nlohmann::json Saved() { return nlohmann::json::parse(world.engine.prefs.GetString("PersistableStateKey")); }

    std::string BarText() {
        return world.engine.runtime.ActiveScene().Find("StartView")->GetComponentInChildren<CurrencyBar>()->currencyLabel->Text();
    }

    void ExpectTheLaunch(float upgradesSpeed) {
        const Scenario& s = GetParam();
        ASSERT_EQ(round.launch.closeFactor, s.closeFactor) << "the press landed in the wanted zone";
        EXPECT_NEAR(round.launchSpeed, upgradesSpeed * s.speedShare, 1e-3f);
        EXPECT_EQ(round.gradeShown, s.grade);
    }

    RoundWorld world;
    Round round;
};

TEST_P(RoundScenario, FromThePressToTheNextThrowAfterAPurchase) {
    const Scenario& s = GetParam();
    if (s.reach == Reach::BeyondTheCarriage) BuyLevelsUntilTheCarriageHides();
    // Both add to the launch speed; the speed upgrade unless the levels above have maxed it.
    const bool speedMaxed = UpgradeController::Instance()->IsMaxedOut(UpgradeType::Speed);
    const char* const upgradeButton = speedMaxed ? "RampUpgrade" : "SpeedUpgrade";
    const int price = UpgradeController::Instance()->GetNextBaseUpgradePrice(speedMaxed ? UpgradeType::Ramp : UpgradeType::Speed);
    const int balance = price + 3;  // a non-zero balance that also buys that upgrade's next level
    Balance::Instance()->Set(balance);
    const float firstSpeed = UpgradesSpeed();

    PlayToTheReward();
    ExpectTheLaunch(firstSpeed);
    EXPECT_EQ(round.caught, s.ending == Ending::Catch);
    EXPECT_EQ(round.landed, s.ending == Ending::Landing);
    const float distance = world.Hub().player->GetTransform().LocalPosition().z;
    EXPECT_FLOAT_EQ(round.result.distance, distance);
    const int reward = UpgradeController::Instance()->GetIncome(distance);
    EXPECT_GT(reward, 0);
    EXPECT_EQ(round.result.reward, reward);
    EXPECT_EQ(round.rewardShown, "$" + std::to_string(reward));
    EXPECT_EQ(Saved().at("totalNumberOfThrows"), 1);
    EXPECT_FLOAT_EQ(Saved().at("bestPosition").get<float>(), world.Hub().distanceLine->GetTransform().LocalPosition().z);
    EXPECT_EQ(Saved().at("currency"), balance) << "nothing is earned before the claim";

    ASSERT_TRUE(ClickUi(world, "ClaimButton"));
    world.Step(3);
    EXPECT_EQ(Saved().at("currency"), balance + reward);
    EXPECT_EQ(BarText(), std::to_string(balance + reward)) << "the next start screen shows the new balance";

    ASSERT_TRUE(ClickUi(world, upgradeButton));
    EXPECT_EQ(PersistableState::Instance()->currency, balance + reward - price);
    EXPECT_EQ(BarText(), std::to_string(balance + reward - price));
    const float upgradedSpeed = UpgradesSpeed();
    ASSERT_GT(upgradedSpeed, firstSpeed);
    PlayToTheReward();
    ExpectTheLaunch(upgradedSpeed);
    EXPECT_EQ(Saved().at("totalNumberOfThrows"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Launches, RoundScenario,
    ::testing::Values(Scenario{"Perfect", 1, Reach::Near, "PERFECT!", 1, Ending::Catch},
                      Scenario{"Cool", 2, Reach::Near, "COOL", 0.98f, Ending::Catch},
                      Scenario{"Ok", 3, Reach::Near, "OK", 0.96f, Ending::Catch},
                      Scenario{"NoPress", 0, Reach::Near, "OK", 0.96f, Ending::Catch},
                      Scenario{"PerfectBeyondTheCarriage", 1, Reach::BeyondTheCarriage, "PERFECT!", 1, Ending::Landing},
                      Scenario{"NoPressBeyondTheCarriage", 0, Reach::BeyondTheCarriage, "OK", 0.96f, Ending::Landing}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
