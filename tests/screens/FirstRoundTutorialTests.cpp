// When the tutorial hand shows in the real game: on the start screen and in the launch zone of the
// first run-up of a new player, off once the baby is launched, and never for a returning player.
#include "game/Player.h"
#include "game/RoundWorld.h"
#include "game/Stretcher.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/PersistableState.h"
#include "screens/FirstRoundTutorial.h"
#include "screens/LevelView.h"
#include "screens/StartView.h"
#include "support/UiClick.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::RoundWorld;

namespace {

// The hand's moment behaviour inside the view on `root`, or nullptr (also when switched off).
FirstRoundTutorial* TutorialIn(const SceneObject& root) { return root.GetComponentInChildren<FirstRoundTutorial>(true); }

// Expects the CanvasGroup on the tutorial's own object and does not check for null.
float HandAlpha(const FirstRoundTutorial& tutorial) { return tutorial.GetComponent<CanvasGroup>()->alpha; }

// The view must already be up, as the result is dereferenced unchecked; step the world first.
const SceneObject& StartScreen(RoundWorld& world) { return *testing_support::FindObject(world, "StartView"); }

// In the zone means that the run is under way and the launch line's close factor for the
// stretcher's line has reached 1.
bool StretcherInZone(RoundWorld& world) {
    const Stretcher& stretcher = *world.Hub().stretcher;
    return stretcher.isRunning && stretcher.launchLine->GetCloseFactor(stretcher.stretcherLine->GetTransform().Position()) >= 1;
}

TEST(FirstRoundTutorial, ANewPlayerSeesTheHandOnTheStartScreenAndInTheFirstLaunchZone) {
    RoundWorld world;
    // Leaves time for the screen to appear and the hand to fade in fully, as the alpha must be 1
    // below.
    world.Step(30);
    FirstRoundTutorial* onStart = TutorialIn(StartScreen(world));
    ASSERT_NE(onStart, nullptr);
    EXPECT_TRUE(onStart->IsShowing());
    EXPECT_NEAR(HandAlpha(*onStart), 1, 1e-4f);

    ASSERT_TRUE(testing_support::ClickUi(world, "StartButton"));
    FirstRoundTutorial* inRun = TutorialIn(world.Hud()->GetSceneObject());
    ASSERT_NE(inRun, nullptr);
    // Collects over all frames up to the zone, so a hand that flickers on for one frame is still
    // caught. The frame that enters the zone does not count as early.
    bool shownBeforeTheZone = false;
    ASSERT_TRUE(world.StepUntil([&] {
        const bool inZone = StretcherInZone(world);
        shownBeforeTheZone |= !inZone && (inRun->IsShowing() || HandAlpha(*inRun) > 0);
        return inZone;
    }, 20));
    EXPECT_FALSE(shownBeforeTheZone);
    world.Step(15);
    EXPECT_TRUE(inRun->IsShowing());
    EXPECT_GT(HandAlpha(*inRun), 0.99f);

    // This click launches the baby from within the zone.
    world.engine.script.Click({270, 480});
    ASSERT_TRUE(world.StepUntil([&] { return world.Hub().player->IsFlying(); }, 2));
    // Two seconds, so that a hand waiting to show again after the click would have come back.
    world.Step(120);
    EXPECT_FALSE(inRun->IsShowing());
    EXPECT_EQ(HandAlpha(*inRun), 0) << "off after the launch, even past the re-show delay";
}

TEST(FirstRoundTutorial, AReturningPlayerNeverSeesTheHand) {
    RoundWorld world;
    // Set before the scene is loaded again, so that the new start screen is built for a player
    // with one throw.
    PersistableState::Instance()->totalNumberOfThrows = 1;
    SceneManager::LoadScene(1);
    world.Step(30);
    const SceneObject& start = StartScreen(world);
    ASSERT_NE(start.GetComponentInChildren<StartView>(), nullptr);
    FirstRoundTutorial* onStart = TutorialIn(start);
    // The tutorial is still found because TutorialIn also searches inactive objects; it is
    // switched off, not absent.
    ASSERT_NE(onStart, nullptr);
    EXPECT_FALSE(onStart->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(onStart->IsShowing());

    ASSERT_TRUE(testing_support::ClickUi(world, "StartButton"));
    FirstRoundTutorial* inRun = TutorialIn(world.Hud()->GetSceneObject());
    ASSERT_TRUE(world.StepUntil([&] { return StretcherInZone(world); }, 20));
    // The same 15 frames bring a new player's hand above 0.99, so an alpha of 0 here means that no
    // fade began.
    world.Step(15);
    EXPECT_FALSE(inRun->IsShowing());
    EXPECT_EQ(HandAlpha(*inRun), 0);
}

} // namespace
