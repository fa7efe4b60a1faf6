// The frame-stepped settings menu and its sound and vibration options: measuring and folding at
// start, the size stepping at its speed with the gear turning, which touches fold it, and the
// icons following the shared preferences.
#include "modules/feedback/SoundController.h"
#include "modules/feedback/VibrationController.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Screen.h"
#include "platform/render2d/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFrame.h"
#include "support/SetField.h"
#include "support/TestSupport.h"
#include "support/UiClick.h"
#include "toolkit/DropDownMenu.h"
#include "modules/feedback/DropDownMenuToggles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace platform;
using KorvelModules::GameFeedback::SoundController;
using KorvelModules::GameFeedback::VibrationController;

// Full size of the options container. The tests compare heights with fractions of its 400 units.
constexpr Vector2 OPEN{120, 400};
// A screen point in pixels, away from the elements the tests lay out, that stands for the game
// area.
constexpr Vector2 EMPTY_AREA{500, 20};
constexpr const char* SOUNDS_KEY = "IS_SOUNDS_ENABLED";  // the stored choices other controls share
constexpr const char* VIBRATIONS_KEY = "IS_VIBRATIONS_ENABLED";

// Shared ground for both test groups: a world with the UI installed, which ClickUi needs, and one
// canvas to hang elements on.
class UiCanvasTest : public ::testing::Test {
protected:
    UiCanvasTest() {
        Screen::SetSize(540, 960);
        InstallUi(world.engine.runtime);
        canvas = &SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    SceneObject* Element(const std::string& name, SceneObject& parent, Vector2 size, Vector2 position) {
        return testing_support::UiElement(name, parent, size, position);
    }
    // The tag is what tells a touch on the menu from one elsewhere: elements with
    // DropDownMenu::TAG keep it open, while "Untagged" ones let it fold.
    Button* ButtonElement(const std::string& name, SceneObject& parent, Vector2 position, const char* tag) {
        SceneObject* object = Element(name, parent, {100, 80}, position);
        object->tag = tag;
        object->AddComponent<Image>();
        return object->AddComponent<Button>();
    }

    testing_support::TestWorld world;
    SceneObject* canvas = nullptr;
};

class DropDownMenuTest : public UiCanvasTest {
protected:
    DropDownMenuTest() { ButtonElement("Other", *canvas, {0, -350}, "Untagged"); }
    DropDownMenu& Build(bool openVertical = true) {
        SceneObject* root = Element("Settings", *canvas, {100, 100}, {0, 300});
        root->SetActive(false);  // wakes once its data is in
        Button* gearButton = ButtonElement("Gear", *root, {0, 0}, DropDownMenu::TAG);
        SceneObject* options = Element("Options", *root, OPEN, {0, -260});
        container = options->GetComponent<RectTransform>();
        ButtonElement("SoundOption", *options, {0, 100}, DropDownMenu::TAG);
        menu = root->AddComponent<DropDownMenu>();
        // SetField writes only when both the name and the exact field type match, and otherwise
        // does nothing without a word. If the field is renamed or its type changes, the gear
        // reference silently stays unset here.
        SetField(*menu, "settingsButton", Ref<Button>(gearButton));
        menu->dropDownRectTransform = container;
        menu->openVertical = openVertical;
        gear = &gearButton->GetTransform();
        // The test wires the click itself. openCollapseMenu is a toggle, so the same gear click
        // opens a folded menu and folds an open one.
        gearButton->onClick += [this] { menu->openCollapseMenu(); };
        root->SetActive(true);
        return *menu;
    }
    float GearAngle() const { return gear->EulerAngles().z; }
    float Height() const { return container->Size().y; }
    // Call this on a folded menu, since the click toggles. Thirty frames cover the 12 of the
    // unfolding with room to spare. A failed ASSERT here leaves just this helper, and the calling
    // test goes on.
    void Open() {
        ASSERT_TRUE(testing_support::ClickUi(world, "Gear"));
        world.Step(30);
        ASSERT_FALSE(menu->IsCollapsed());
        ASSERT_NEAR(Height(), OPEN.y, 1e-3f);
    }

    DropDownMenu* menu = nullptr;
    RectTransform* container = nullptr;
    Transform* gear = nullptr;
};

TEST_F(DropDownMenuTest, FoldsAtOnceBeforeTheFirstFrameAlongItsOpeningAxis) {
    struct Case {
        bool openVertical;
        Vector2 folded;
    };
    // The folded size is zero along the opening axis and untouched across it: 120 x 0 when
    // vertical, 0 x 400 when horizontal.
    for (const Case& c : {Case{true, {OPEN.x, 0}}, Case{false, {0, OPEN.y}}}) {
        SCOPED_TRACE(c.openVertical ? "vertical" : "horizontal");
        Build(c.openVertical);
        world.Step();
        EXPECT_NEAR(container->Size().x, c.folded.x, 1e-3f);
        EXPECT_NEAR(container->Size().y, c.folded.y, 1e-3f);
        EXPECT_NEAR(GearAngle(), 90.0f, 1e-3f);
        EXPECT_TRUE(menu->IsCollapsed());
        EXPECT_FALSE(menu->IsAnimating());
        // Removes this case's menu at once, so the next Build does not leave two objects named
        // Settings or Gear.
        world.engine.runtime.DestroyImmediate(&menu->GetSceneObject());
    }
}

TEST_F(DropDownMenuTest, Unfolds400UnitsIn12FramesAndTheGearSettles0Point2SecondsLater) {
    Build();
    world.Step();
    ASSERT_TRUE(testing_support::ClickUi(world, "Gear"));  // the click frame is the first step
    // The size moves 400 / 12, about 33.3 units, a frame, which is 2000 units a second at 60
    // frames. ClickUi ends on the click frame, so one step is already done here; ten more make
    // 11/12, about 366.7, and the next reaches 400.
    EXPECT_NEAR(Height(), OPEN.y / 12, 1e-2f);
    world.Step(10);
    EXPECT_NEAR(Height(), OPEN.y * 11 / 12, 1e-2f);
    EXPECT_TRUE(menu->IsAnimating());
    const float turning = GearAngle();
    EXPECT_LT(turning, 90.0f);
    EXPECT_GT(turning, 45.0f);
    world.Step();
    EXPECT_NEAR(Height(), OPEN.y, 1e-3f);
    world.Step();
    // The menu stops counting as animating one frame after reaching full size. The gear has its
    // own, longer turn from 90 to 45 degrees and is checked 13 frames later.
    EXPECT_FALSE(menu->IsAnimating());
    world.Step(13);
    EXPECT_NEAR(GearAngle(), 45.0f, 1e-3f);
    EXPECT_NEAR(container->Size().x, OPEN.x, 1e-3f);
}

TEST_F(DropDownMenuTest, AClickInMidUnfoldReversesFromTheCurrentSize) {
    Build();
    world.Step();
    ASSERT_TRUE(testing_support::ClickUi(world, "Gear"));
    world.Step(3);  // four steps up
    ASSERT_TRUE(testing_support::ClickUi(world, "Gear"));  // one more up, then the click turns it back
    EXPECT_TRUE(menu->IsCollapsed());
    // The second ClickUi spends two frames: in the press frame the size still grows from 4/12 to
    // 5/12, and in the release frame the click turns it back to 4/12, about 133.3 units. Four more
    // steps then bring it to 0.
    EXPECT_NEAR(Height(), OPEN.y * 4 / 12, 1e-2f);
    world.Step(4);
    EXPECT_NEAR(Height(), 0.0f, 1e-3f);
    world.Step(14);
    EXPECT_NEAR(GearAngle(), 90.0f, 1e-3f);
}

TEST_F(DropDownMenuTest, OnlyATouchOffTheMenuFoldsIt) {
    struct Case {
        const char* what;
        const char* where;  // object pressed, or "" for the game area
        bool touch;
        bool folds;
    };
    Build();
    world.Step();
    // The cases share one menu and run in order. It is reopened only after a case that folded it;
    // the last two must leave it open, so the mouse case starts from the state the tagged touch
    // left.
    for (const Case& c : {Case{"touch on the game area", "", true, true},
                          Case{"touch on an untagged button", "Other", true, true},
                          Case{"touch on an option tagged DropDownMenu", "SoundOption", true, false},
                          Case{"mouse press on the game area", "", false, false}}) {
        SCOPED_TRACE(c.what);
        if (menu->IsCollapsed()) Open();
        SceneObject* target = *c.where ? testing_support::FindObject(world, c.where) : nullptr;
        // An empty `where` gives no target, and the press goes to the empty area; otherwise it
        // lands on the centre of the named object.
        const Vector2 point = target ? target->GetComponent<RectTransform>()->ScreenRect().center() : EMPTY_AREA;
        if (c.touch) world.engine.script.TouchDown(3, point);
        else world.engine.script.PressMouse(point);
        world.Step();
        // Checked before the release: the touch going down is what folds the menu, not its
        // lifting. The 30 frames after the release let the size finish moving, or show that it
        // stays.
        EXPECT_EQ(menu->IsCollapsed(), c.folds);
        if (c.touch) world.engine.script.TouchUp(3, point);
        else world.engine.script.ReleaseMouse(point);
        world.Step(30);
        EXPECT_NEAR(Height(), c.folds ? 0.0f : OPEN.y, 1e-3f);
    }
}

TEST_F(DropDownMenuTest, AFingerAlreadyDownWhenTheMenuOpensDoesNotFoldIt) {
    Build();
    world.Step();
    world.engine.script.TouchDown(1, EMPTY_AREA);
    world.Step();
    // Opened by a direct call, so that no further press is involved. The finger stays down
    // throughout the 20 frames, which shows that a held touch does not count; only one that begins
    // while the menu is open folds it.
    menu->openCollapseMenu();
    world.Step(20);
    EXPECT_FALSE(menu->IsCollapsed());
    EXPECT_NEAR(Height(), OPEN.y, 1e-3f);
}

TEST_F(DropDownMenuTest, CollapseMenuFoldsOnlyAnOpenMenuAndSetCollapsedJumps) {
    Build();
    world.Step();
    // On a folded menu the call must start nothing, unlike openCollapseMenu, which would open it.
    // On an open one it starts the animation at once, before the next step.
    menu->collapseMenu();
    EXPECT_FALSE(menu->IsAnimating());
    Open();
    menu->collapseMenu();
    EXPECT_TRUE(menu->IsAnimating());
    world.Step(13);
    EXPECT_NEAR(Height(), 0.0f, 1e-3f);
    Open();
    // No frame is stepped between this call and the checks: size and gear angle must both jump to
    // the folded state inside the call.
    menu->setCollapsed();
    EXPECT_TRUE(menu->IsCollapsed());
    EXPECT_NEAR(Height(), 0.0f, 1e-3f);
    EXPECT_NEAR(GearAngle(), 90.0f, 1e-3f);
}

class DropDownMenuTogglesTest : public UiCanvasTest {
protected:
    DropDownMenuTogglesTest() {
        SoundController::Create(nullptr);
        VibrationController::Create(nullptr);  // no vibrator is installed
    }
    void Build() {
        SceneObject* root = Element("Toggles", *canvas, {100, 100}, {0, 0});
        // Inactive while its references are filled in, so that the component first wakes with its
        // icons and sprites set.
        root->SetActive(false);
        soundIcon = Element("SoundIcon", *root, {50, 50}, {0, 0})->AddComponent<Image>();
        vibrationIcon = Element("VibrationIcon", *root, {50, 50}, {0, 60})->AddComponent<Image>();
        toggles = root->AddComponent<DropDownMenuToggles>();
        SetField(*toggles, "soundIcon", Ref<Image>(soundIcon));
        SetField(*toggles, "vibrationIcon", Ref<Image>(vibrationIcon));
        // The order must match `sprites`: sound on, sound off, vibration on, vibration off.
        // ExpectIcons relies on it, taking 0 or 1 for sound and 2 or 3 for vibration.
        const char* names[] = {"soundOnSprite", "soundOffSprite", "vibrationOnSprite", "vibrationOffSprite"};
        for (int i = 0; i < 4; ++i) SetField(*toggles, names[i], Ref<Asset>(sprites[i].get()));
        root->SetActive(true);
    }
    void ExpectIcons(bool soundOn, bool vibrationOn) {
        EXPECT_EQ(soundIcon->GetSprite(), sprites[soundOn ? 0 : 1].get());
        EXPECT_EQ(vibrationIcon->GetSprite(), sprites[vibrationOn ? 2 : 3].get());
    }
    // The default of -1 tells an absent key from a stored 0.
    static int Pref(const char* key) { return Prefs::Current().GetInt(key, -1); }

    // Four separate textures, though two pairs share a colour: ExpectIcons compares pointers, so a
    // sound sprite on the vibration icon would still be noticed.
    std::unique_ptr<Texture> sprites[4] = {Texture::Solid(Color::White()), Texture::Solid(Color::Black()),
                                           Texture::Solid(Color::White()), Texture::Solid(Color::Black())};
    Image* soundIcon = nullptr;
    Image* vibrationIcon = nullptr;
    DropDownMenuToggles* toggles = nullptr;
};

TEST_F(DropDownMenuTogglesTest, TheIconsShowTheStoredChoicesBeforeTheFirstFrame) {
    struct Case {
        int sound, vibration;  // stored values; -1 leaves the key absent
        bool soundOn, vibrationOn;
    };
    // An absent key counts as on, so (-1, -1) expects both on-icons. Each control is tried off
    // while the other is on, which would reveal swapped keys.
    for (const Case& c : {Case{-1, -1, true, true}, Case{0, 1, false, true}, Case{1, 0, true, false}, Case{0, 0, false, false}}) {
        SCOPED_TRACE("sound " + std::to_string(c.sound) + ", vibration " + std::to_string(c.vibration));
        // Clears what the previous case stored; otherwise a -1 case placed after another would
        // find the old value instead of no key.
        Prefs::Current().DeleteAll();
        if (c.sound >= 0) Prefs::Current().SetInt(SOUNDS_KEY, c.sound);
        if (c.vibration >= 0) Prefs::Current().SetInt(VIBRATIONS_KEY, c.vibration);
        Build();
        world.Step();
        ExpectIcons(c.soundOn, c.vibrationOn);
    }
}

TEST_F(DropDownMenuTogglesTest, TogglesFlipTheSharedPreferencesAndShowChangesMadeElsewhere) {
    Build();
    world.Step();
    toggles->ToggleSounds();
    EXPECT_EQ(Pref(SOUNDS_KEY), 0);
    ExpectIcons(false, true);
    toggles->ToggleVibrations();
    EXPECT_EQ(Pref(VIBRATIONS_KEY), 0);
    ExpectIcons(false, false);
    // Sounds were off, and this turns them on without going through the toggles component. The
    // vibration toggle that follows must leave both icons on, and the last ToggleSounds must store
    // 0: a component flipping its own stale "off" would store 1 instead.
    SoundController::Instance()->SetIsSoundsEnabled(true);  // another toggle control
    toggles->ToggleVibrations();
    EXPECT_EQ(Pref(VIBRATIONS_KEY), 1);
    ExpectIcons(true, true);
    toggles->ToggleSounds();
    EXPECT_EQ(Pref(SOUNDS_KEY), 0);
    ExpectIcons(false, true);
}

} // namespace
