// The two settings menus where the game places them: the start screen's gear unfolds the sound
// and vibration toggles and folds on a press elsewhere (a press on the start button folds it and
// starts the run); the reward screen's menu, wired in its data, flips the same stored choices, so
// each menu shows what the other set.
#include "game/RoundWorld.h"
#include "modules/ui/UIViewController.h"
#include "progression/PersistableState.h"
#include "screens/LevelEndedView.h"
#include "support/UiClick.h"
#include "toolkit/DropDownMenu.h"
#include "toolkit/Dropdown.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::ClickUi;
using testing_support::FindObject;
using testing_support::RoundWorld;

namespace {

class SettingsMenus : public ::testing::Test {
protected:
    SettingsMenus() { world.Step(10); }  // the start screen is up and its dropdown has measured itself

    KorvelModules::UI::Dropdown& StartGear() { return *FindObject(world, "SettingsDropdown")->GetComponent<KorvelModules::UI::Dropdown>(); }
    std::string SpriteOf(const char* name) {
        const Asset* sprite = FindObject(world, name)->GetComponent<Image>()->GetSprite();
        return sprite ? sprite->name : "(none)";
    }
    int StoredInt(const char* key) { return world.engine.prefs.GetInt(key, -1); }
    void TurnSoundsOffOnTheStartScreen() {
        ASSERT_TRUE(ClickUi(world, "SettingsDropdown"));
        world.Step(15);
        ASSERT_TRUE(ClickUi(world, "Sound"));
        ASSERT_EQ(StoredInt("IS_SOUNDS_ENABLED"), 0);
    }
    DropDownMenu& ShowRewardMenu() {
        KorvelModules::UI::UIViewController::Instance()->ShowView<LevelEndedView>(false, 0.5f);
        world.Step(2);
        return *FindObject(world, "SettingsMenu")->GetComponent<DropDownMenu>();
    }

    RoundWorld world;
};

TEST_F(SettingsMenus, TheStartGearUnfoldsKeepsOpenForItsOptionsAndFoldsAsTheRunStarts) {
    ASSERT_TRUE(StartGear().IsCollapsed());
    ASSERT_GT(StartGear().OpenSize().y, 0) << "measured from its toggles";
    TurnSoundsOffOnTheStartScreen();
    EXPECT_FALSE(StartGear().IsCollapsed()) << "a press on a tagged option keeps it open";
    EXPECT_EQ(SpriteOf("Sound"), "IconSoundOff");

    const Vector2 start = FindObject(world, "StartButton")->GetComponent<RectTransform>()->ScreenRect().center();
    world.engine.script.PressMouse(start);
    world.Step();
    EXPECT_TRUE(StartGear().IsCollapsed()) << "the press folds it";
    world.engine.script.ReleaseMouse(start);
    world.Step();
    EXPECT_NE(world.Hud(), nullptr) << "and its click starts the run";
}

TEST_F(SettingsMenus, TheRewardMenuShowsAndFlipsTheChoicesTheStartScreenStores) {
    TurnSoundsOffOnTheStartScreen();
    DropDownMenu& menu = ShowRewardMenu();
    EXPECT_EQ(SpriteOf("MenuSound"), "IconSoundOff");
    EXPECT_EQ(SpriteOf("MenuVibration"), "IconVibrationOn");

    ASSERT_TRUE(ClickUi(world, "MenuGear"));
    world.Step(15);
    EXPECT_FALSE(menu.IsCollapsed());
    ASSERT_TRUE(ClickUi(world, "MenuSound"));
    ASSERT_TRUE(ClickUi(world, "MenuVibration"));
    EXPECT_EQ(StoredInt("IS_SOUNDS_ENABLED"), 1);
    EXPECT_EQ(StoredInt("IS_VIBRATIONS_ENABLED"), 0) << "flipped even on a device without a vibrator";
    EXPECT_EQ(SpriteOf("MenuSound"), "IconSoundOn");
    EXPECT_EQ(SpriteOf("MenuVibration"), "IconVibrationOff");
    EXPECT_FALSE(menu.IsCollapsed());
}

TEST_F(SettingsMenus, ATouchOnTheRewardScreenFoldsTheMenuAndDoesNothingElse) {
    DropDownMenu& menu = ShowRewardMenu();
    ASSERT_TRUE(ClickUi(world, "MenuGear"));
    world.Step(15);
    ASSERT_FALSE(menu.IsCollapsed());
    world.engine.script.Tap({40, 40});  // the dimmed backdrop, far from the claim button
    world.Step(20);
    EXPECT_TRUE(menu.IsCollapsed());
    EXPECT_EQ(PersistableState::Instance()->currency, 0) << "nothing was claimed";
    EXPECT_NE(FindObject(world, "LevelEndedView"), nullptr);
}

} // namespace
