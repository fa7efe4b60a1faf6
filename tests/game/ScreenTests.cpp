/*
 * Checks what the start, in-run and reward screens show and what their buttons change. Most tests
 * boot a round to the start screen, press widgets found by scene object name or set game state
 * directly, and step frames so the views can catch up. Results are read from label texts, the
 * persistable state, the save text in the preferences and the captured log. A reload destroys the
 * scene's objects, so anything found before it has to be looked up again. The last test loads the
 * game scene without the boot scene.
 */
#include "game/BabyCarriage.h"
#include "game/DistanceLine.h"
#include "game/Player.h"
#include "modules/ui/AnimatedButton.h"
#include "modules/ui/UIViewController.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UiFrame.h"
#include "progression/Balance.h"
#include "progression/CurrencyBar.h"
#include "progression/PersistableState.h"
#include "progression/UpgradeController.h"
#include "screens/LevelEndedView.h"
#include "screens/LevelView.h"
#include "screens/UpgradeButton.h"
#include "support/UiClick.h"
#include "RoundWorld.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::ClickUi;
using testing_support::RoundWorld;

namespace {

// Depth-first search by name: a child is compared before its own subtree, and the first match
// wins. The object passed in is not compared itself; no match gives null.
SceneObject* Descendant(SceneObject& object, std::string_view name) {
    for (size_t i = 0; i < object.GetTransform().ChildCount(); ++i) {
        SceneObject& child = object.GetTransform().GetChild(i).GetSceneObject();
        if (child.name == name) return &child;
        if (SceneObject* found = Descendant(child, name)) return found;
    }
    return nullptr;
}

class Screens : public ::testing::Test {
protected:
    // The name must belong to an object of the active scene that carries an UpgradeButton, as both
    // lookups are dereferenced at once. Searching on each call keeps it usable after a reload.
    UpgradeButton& Button(const char* name) {
        return *world.engine.runtime.ActiveScene().Find(name)->GetComponent<UpgradeButton>();
    }
    RoundWorld world;
};

TEST_F(Screens, UpgradeButtonsShowLevelAndPriceAndRefuseWhatCannotBeBought) {
    UpgradeButton& speed = Button("SpeedUpgrade");
    const int price = UpgradeController::Instance()->upgradeDatabase->speedUpgradeStats.baseCost;
    EXPECT_EQ(speed.title->Text(), "Speed");
    // The stored index counts from 0 and the label from 1: index 0 reads "Level 1", and index 1
    // after the purchase below reads "Level 2".
    EXPECT_EQ(speed.levelText->Text(), "Level 1");
    EXPECT_EQ(speed.priceText->Text(), std::to_string(price));
    EXPECT_FALSE(speed.GetKorvelButton()->IsActive()) << "a fresh save has no diamonds";
    ASSERT_TRUE(ClickUi(world, "SpeedUpgrade"));
    EXPECT_EQ(PersistableState::Instance()->speedUpgradeLevelIndex, 0) << "a refused press buys nothing";

    // A balance equal to the price has to be enough, and buying then leaves 0. The field is
    // written directly, so a step follows before the button is read.
    PersistableState::Instance()->currency = price;  // exactly the price
    world.Step();
    EXPECT_TRUE(speed.GetKorvelButton()->IsActive());
    ASSERT_TRUE(ClickUi(world, "SpeedUpgrade"));
    EXPECT_EQ(PersistableState::Instance()->currency, 0);
    EXPECT_EQ(PersistableState::Instance()->speedUpgradeLevelIndex, 1);
    EXPECT_EQ(speed.levelText->Text(), "Level 2");
    EXPECT_EQ(speed.priceText->Text(), std::to_string(UpgradeController::Instance()->GetNextBaseUpgradePrice(UpgradeType::Speed)));
    EXPECT_FALSE(speed.GetKorvelButton()->IsActive());
    // Looks in the stored save text, so the purchase must have been persisted and not just changed
    // in memory.
    EXPECT_NE(world.engine.prefs.GetString("PersistableStateKey").find("\"currency\":0,"), std::string::npos);
}

TEST_F(Screens, AMaxedUpgradeShowsMaxAndTheLastLevel) {
    const int limit = UpgradeController::Instance()->upgradeDatabase->rampUpgradeStats.levelLimit;
    PersistableState::Instance()->strengthUpgradeLevelIndex = limit;
    PersistableState::Instance()->currency = 1000000;
    // The state was written behind the button's back; loading the scene again makes a button that
    // starts out maxed.
    SceneManager::LoadScene(SceneManager::GetActiveScene().Name());
    world.Step(3);
    UpgradeButton& ramp = Button("RampUpgrade");
    EXPECT_EQ(ramp.priceText->Text(), "Max");
    // At the limit the label shows the index itself, not index plus one: with a limit of 20 it
    // would read "Level 20", not "Level 21".
    EXPECT_EQ(ramp.levelText->Text(), "Level " + std::to_string(limit));
    EXPECT_FALSE(ramp.GetKorvelButton()->IsActive()) << "whatever the balance";

    world.Step(30);  // past any transition of the looks
    const AnimatedButton& maxed = *ramp.GetComponent<AnimatedButton>();
    EXPECT_EQ(maxed.CurrentButtonState(), 0.0f) << "a finished card stands raised";
    EXPECT_FALSE(Descendant(ramp.GetSceneObject(), "Overlay")->ActiveSelf()) << "and untinted";
    EXPECT_EQ(ramp.priceTag->GetColor(), ramp.maxedTagColor);
    EXPECT_FALSE(ramp.priceGem->ActiveSelf());
    // With nothing to spend, the speed card becomes unaffordable and sinks halfway, while the
    // maxed card must stay at 0. Both are inactive, so the look has to depend on more than
    // IsActive.
    PersistableState::Instance()->currency = 0;
    world.Step(30);
    EXPECT_EQ(Button("SpeedUpgrade").GetComponent<AnimatedButton>()->CurrentButtonState(), 0.5f) << "an unaffordable one sinks";
    EXPECT_EQ(maxed.CurrentButtonState(), 0.0f);
}

TEST_F(Screens, TheSteerHintShowsOnlyWhileTheBabyFlies) {
    // With the carriage gone the flight cannot end in a catch.
    world.Hub().player->babyCarriage->GetSceneObject().SetActive(false);
    ASSERT_TRUE(ClickUi(world, "StartButton"));
    SceneObject& hint = *world.Hud()->steerHint;
    Player& baby = *world.Hub().player;
    world.Step(90);  // the stretcher rolls 1.7 s after the start
    EXPECT_FALSE(hint.ActiveSelf()) << "through the run-up, when a tap is wanted";
    ASSERT_TRUE(world.StepUntil([&] { return baby.GetSceneObject().ActiveSelf() && baby.IsFlying(); }, 20));
    EXPECT_TRUE(hint.ActiveSelf()) << "in flight";
    ASSERT_TRUE(world.StepUntil([&] { return world.engine.runtime.ActiveScene().Find("LevelEndedView") != nullptr; }, 40));
    EXPECT_FALSE(hint.ActiveSelf()) << "not under the reward screen";
}

// The bar on the start screen is the one a player reads; the game scene has no registry for it.
TEST_F(Screens, TheBalanceBarShowsTheStoredBalanceAfterEveryPurchase) {
    Balance::Instance()->Set(100);
    world.Step();
    const TextLabel& bar = *world.engine.runtime.ActiveScene().Find("StartView")->GetComponentInChildren<CurrencyBar>()->currencyLabel;
    EXPECT_EQ(bar.Text(), "100") << "a change while the bar is on screen";
    ASSERT_TRUE(ClickUi(world, "RampUpgrade"));
    EXPECT_EQ(PersistableState::Instance()->strengthUpgradeLevelIndex, 1);
    // The first ramp level costs 15 here: 100 - 15 = 85.
    EXPECT_EQ(bar.Text(), "85");
    // The comma closes the number, so a balance such as 850 would not match.
    EXPECT_NE(world.engine.prefs.GetString("PersistableStateKey").find("\"currency\":85,"), std::string::npos);

    Balance::Instance()->Set(10000000);
    // Buys one upgrade per pass until no button is active. The cap of 200 only keeps the loop
    // finite. An inactive button may be maxed or too dear, which is why IsMaxedOut is checked
    // afterwards.
    for (int purchase = 0; purchase < 200; ++purchase) {
        const char* affordable = nullptr;
        for (const char* name : {"RampUpgrade", "SpeedUpgrade", "EarningsUpgrade"}) {
            // There is no break, so the last active name wins: earnings are bought first, then
            // speed, then ramp.
            if (Button(name).GetKorvelButton()->IsActive()) affordable = name;
        }
        if (!affordable) break;
        ASSERT_TRUE(ClickUi(world, affordable));
    }
    for (UpgradeType type : {UpgradeType::Ramp, UpgradeType::Speed, UpgradeType::Earnings}) {
        EXPECT_TRUE(UpgradeController::Instance()->IsMaxedOut(type));
    }
    // Shows that the purchases were paid for, so the label comparison below is not made against
    // the untouched balance.
    EXPECT_LT(PersistableState::Instance()->currency, 10000000);
    EXPECT_EQ(bar.Text(), std::to_string(PersistableState::Instance()->currency)) << "after maxing every upgrade";
}

TEST_F(Screens, TheStartButtonStartsTheRunAndRemovesTheStartScreen) {
    ASSERT_TRUE(ClickUi(world, "StartButton"));
    world.Step();
    EXPECT_EQ(world.engine.runtime.ActiveScene().Find("StartView"), nullptr);
    ASSERT_NE(world.Hud(), nullptr);
    EXPECT_TRUE(world.log.Contains("GameAnalytics_LogLevelStarted: 00001"));
}

TEST_F(Screens, TheRewardIsTheIncomeOfTheFinalDistanceAndTheClaimSavesAndReloads) {
    Player& baby = *world.Hub().player;
    // The distance is the z coordinate: 400 units pay $20 on a fresh save.
    baby.GetTransform().SetLocalPosition({0, 0.5f, 400});
    // Opens the reward screen directly, without playing a round up to it.
    auto* view = KorvelModules::UI::UIViewController::Instance()->ShowView<LevelEndedView>(false, 0.5f);
    world.Step();
    EXPECT_EQ(view->coinAmount->Text(), "$20");
    EXPECT_EQ(view->coinAmountBackCopy->Text(), "$20");
    // Turns false once the object is destroyed, which a plain reference could not tell. It is
    // taken before the claim, while the baby still exists.
    Ref<Player> oldBaby(&baby);
    // A balance other than zero tells adding from overwriting: 7 + 20 = 27.
    Balance::Instance()->Set(7);
    ASSERT_TRUE(ClickUi(world, "ClaimButton"));
    EXPECT_EQ(PersistableState::Instance()->currency, 27) << "the reward is added to the balance";
    EXPECT_NE(world.engine.prefs.GetString("PersistableStateKey").find("\"currency\":27,"), std::string::npos);
    world.Step();
    EXPECT_FALSE(oldBaby) << "the next round is a fresh load";
}

TEST_F(Screens, ARoundEndsOnceEvenWhenTheSlidingBabyReachesTheCarriage) {
    Player& baby = *world.Hub().player;
    baby.GetSceneObject().SetActive(true);
    baby.StartFlying(1);
    world.StepUntil([&] { return baby.IsFlying(); }, 1);
    BabyCarriage& carriage = *baby.babyCarriage;
    // Switched off for now, so the first landing is on the ground.
    carriage.GetSceneObject().SetActive(false);
    // A ground landing, then the carriage under the sliding baby.
    baby.numberOfBounces = baby.maxBounces;
    // With the bounces already used up, touching the ground leads to the slide instead of another
    // bounce.
    world.StepUntil([&] { return baby.isSliding; }, 20);
    ASSERT_TRUE(baby.isSliding);
    // A catch hangs the pivot under the carriage's babyTransform, so another parent here means no
    // catch has happened yet.
    EXPECT_NE(baby.pivot->Parent(), &carriage.babyTransform->GetSceneObject()) << "landed on the ground first";
    // Three units further along z, the direction the baby slides in.
    carriage.GetTransform().SetPosition(baby.GetTransform().Position() + platform::Vector3{0, 0, 3});
    carriage.GetSceneObject().SetActive(true);
    world.StepUntil([&] { return world.engine.runtime.ActiveScene().Find("LevelEndedView") != nullptr; }, 20);
    // Goes on well past the first reward screen, so that a second ending would have time to show.
    world.Step(200);
    // Proves that both the landing and the catch took place; without that, the counts of one below
    // would say little.
    EXPECT_EQ(baby.pivot->Parent(), &carriage.babyTransform->GetSceneObject()) << "the carriage did catch the sliding baby";
    int completed = 0;
    for (const auto& [level, line] : world.log.lines) completed += line.starts_with("GameAnalytics_LogLevelCompleted");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(PersistableState::Instance()->totalNumberOfThrows, 1);
    int views = 0;
    // Counts over all roots, because Find returns a single object and would hide a duplicate.
    for (const auto& root : world.engine.runtime.ActiveScene().Roots()) views += root->name == "LevelEndedView";
    EXPECT_EQ(views, 1);
}

// Each frame of a flight, though a text is written only when its figure changes.
TEST(HudTexts, TheFlightFiguresUseTheirLabelsEveryFrame) {
    RoundWorld world;
    // Starts the level for its display, then launches the baby by hand to skip the run-up.
    world.Hub().StartLevel();
    Player& baby = *world.Hub().player;
    baby.GetSceneObject().SetActive(true);
    baby.StartFlying(1);
    world.StepUntil([&] { return baby.IsFlying(); }, 1);
    LevelView& view = *world.Hud();
    // Up to 1.5 s of flight, less if the baby comes down sooner.
    for (int frame = 0; frame < 90 && baby.IsFlying(); ++frame) {
        world.Step();
        const platform::Vector3 p = baby.GetTransform().LocalPosition();
        // The expected texts come from the view's own formatters, so this checks that each label
        // is current in every frame, not how a figure is formatted.
        ASSERT_EQ(view.distanceText->Text(), LevelView::DistanceText(p.z)) << frame;
        ASSERT_EQ(view.timeText->Text(), "Time: " + LevelView::OneDecimal(platform::Time::TimeSinceStart() - view.startTime) + " s") << frame;
        ASSERT_EQ(view.speedText->Text(), "Speed: " + LevelView::OneDecimal(baby.SpeedV().z)) << frame;
        ASSERT_EQ(view.heightText->Text(), "Height: " + LevelView::OneDecimal(p.y)) << frame;
        ASSERT_EQ(view.yearsText->Text(), DistanceLine::YearsText(baby.GetYearsTraveled())) << frame;
    }
    // One more step adds only 1/60 s, which often leaves the shown tenth unchanged. A view that
    // compared figures alone could then leave the foreign text standing.
    view.timeText->SetText("something else");
    world.Step();
    EXPECT_TRUE(view.timeText->Text().starts_with("Time: ")) << "a text written by anyone else is mended";
}

} // namespace

// Starts the game scene on a bare world, so no boot services exist. One error over ten frames
// means the problem is reported once and not per frame, and the missing instance shows that no
// controller took up the round.
TEST(GameSceneAlone, SaysItNeedsTheBootServicesAndStaysStill) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    platform::InstallUi(world.engine.runtime);
    ASSERT_TRUE(world.engine.StartScene("Game"));
    world.Step(10);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.All();
    EXPECT_TRUE(log.Contains("needs the services that the boot scene starts")) << log.All();
    EXPECT_EQ(GameController::Instance(), nullptr);
}
