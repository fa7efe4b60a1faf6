// The gear dropdown on a small canvas: measuring its container through the grid and the size
// fitter, the eased unfold and fold with the gear's turn, clicks that reverse a move, and which
// presses fold it.
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFrame.h"
#include "support/SetField.h"
#include "support/TestSupport.h"
#include "support/UiClick.h"
#include "toolkit/Dropdown.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform;
using KorvelModules::UI::Dropdown;

// Records, in its first Update, what the container looks like while it is being measured.
class MeasureProbe final : public Behaviour {
    LIFESPAN_TYPE(MeasureProbe)
public:
    RectTransform* container = nullptr;
    Image* image = nullptr;
    Vector2 sizeSeen;
    // Negative until the first Update has recorded something. A real alpha is never below 0, so
    // the value doubles as the "not yet seen" mark.
    float alphaSeen = -1;
    void Update() override {
        // Keeps the first reading. Later frames would replace it with the folded size and the
        // restored colour.
        if (alphaSeen >= 0) return;
        sizeSeen = container->Size();
        alphaSeen = image->GetColor().a;
    }
};

constexpr Vector2 CELL{100, 80};
constexpr float SPACING = 10, PADDING = 10;
// The size the layout should arrive at: 100 + 2 * 10 = 120 wide and, for three options with two
// gaps, 3 * 80 + 2 * 10 + 2 * 10 = 280 high. Adding an option in BuildContainer means changing the
// factors here.
constexpr Vector2 OPEN{CELL.x + 2 * PADDING, 3 * CELL.y + 2 * SPACING + 2 * PADDING};
// Its alpha is neither 0 nor 1, so hiding the image and giving it back its own colour can both be
// recognised.
constexpr Color MASK{0.2f, 0.3f, 0.4f, 0.9f};

// Builds the dropdown in the constructor but runs no frame, so each test begins with a Step in
// which the dropdown measures and folds itself.
class DropdownTest : public ::testing::Test {
protected:
    DropdownTest() {
        Screen::SetSize(540, 960);
        InstallUi(world.engine.runtime);
        canvas = &SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        BuildDropdown();
        other = Element("Other", *canvas, {120, 120}, {0, -300});
        other->AddComponent<Image>();
        other->AddComponent<Button>();
    }

    SceneObject* Element(const std::string& name, SceneObject& parent, Vector2 size, Vector2 position) {
        return testing_support::UiElement(name, parent, size, position);
    }

    // Assembles the gear while it is inactive, then wakes it with the container and icon already
    // assigned. The container is a child of the gear, so it wakes with it.
    void BuildDropdown() {
        gear = Element("Gear", *canvas, {100, 100}, {0, 300});
        gear->tag = Dropdown::TAG;
        gear->SetActive(false);  // wakes once its data is in
        gear->AddComponent<Image>();
        icon = Element("GearIcon", *gear, {80, 80}, {0, 0})->GetComponent<RectTransform>();
        BuildContainer();
        dropdown = gear->AddComponent<Dropdown>();
        SetField(*dropdown, "dropdownRectTransform", Ref<RectTransform>(container));
        SetField(*dropdown, "dropdownIconRectTransform", Ref<RectTransform>(icon));
        // The probe sits on the gear next to the dropdown and wakes with it, so its first Update
        // falls in the frame in which the container is measured.
        probe = gear->AddComponent<MeasureProbe>();
        probe->container = container;
        probe->image = mask;
        gear->SetActive(true);
    }

    // The starting size of 10 by 10 is far from the expected 120 by 280, so a correct measurement
    // can only come from the grid and the fitter. The anchors at the gear's bottom centre and the
    // pivot at the container's top centre make it hang below the gear.
    void BuildContainer() {
        SceneObject* options = Element("Options", *gear, {10, 10}, {0, 0});
        container = options->GetComponent<RectTransform>();
        container->SetAnchorMin({0.5f, 0});
        container->SetAnchorMax({0.5f, 0});
        container->SetPivot({0.5f, 1});
        mask = options->AddComponent<Image>();
        mask->SetColor(MASK);
        grid = options->AddComponent<GridLayoutGroup>();
        grid->cellSize = CELL;
        grid->spacing = {0, SPACING};
        grid->padding = {PADDING, PADDING, PADDING, PADDING};
        grid->constraint = GridConstraint::FixedColumnCount;
        grid->constraintCount = 1;
        fitter = options->AddComponent<ContentSizeFitter>();
        fitter->horizontalFit = FitMode::PreferredSize;
        fitter->verticalFit = FitMode::PreferredSize;
        for (const char* name : {"Sound", "Vibration", "Untagged option"}) AddOption(*options, name);
    }

    // One option is left untagged on purpose: it lies inside the container but should still count
    // as a press elsewhere.
    void AddOption(SceneObject& options, const std::string& name) {
        SceneObject* option = Element(name, options, CELL, {0, 0});
        if (name != "Untagged option") option->tag = Dropdown::TAG;
        option->AddComponent<Image>();
        option->AddComponent<Button>();
    }

    // The turn is applied to the icon, a child of the gear, so the angle is read there and not
    // from the gear itself.
    float GearAngle() const { return icon->GetTransform().EulerAngles().z; }
    float Height() const { return container->Size().y; }
    // Needs a folded dropdown, since the click toggles. The click frame and 14 more outlast the
    // 0.2 seconds, or twelve frames, of the tween.
    void Open() {
        ASSERT_TRUE(testing_support::ClickUi(world, "Gear"));
        world.Step(14);
        ASSERT_FALSE(dropdown->IsCollapsed());
        ASSERT_NEAR(Height(), OPEN.y, 1e-3f);
    }

    testing_support::TestWorld world;
    SceneObject* canvas = nullptr;
    SceneObject* gear = nullptr;
    SceneObject* other = nullptr;
    RectTransform* icon = nullptr;
    RectTransform* container = nullptr;
    Image* mask = nullptr;
    GridLayoutGroup* grid = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Dropdown* dropdown = nullptr;
    MeasureProbe* probe = nullptr;
};

// Two moments of one frame. During Update the probe sees the full 120 by 280 with alpha 0, so the
// open menu never flashes up. By the end of the step the height is 0, the mask has its colour back
// and the fitter is off. Left on, the fitter would go on driving the size that the tween has to
// set.
TEST_F(DropdownTest, MeasuresTheContentTransparentlyInTheFirstFrameThenFoldsWithTheGearAt90) {
    world.Step();
    EXPECT_NEAR(probe->sizeSeen.x, OPEN.x, 1e-3f);
    EXPECT_NEAR(probe->sizeSeen.y, OPEN.y, 1e-3f);
    EXPECT_EQ(probe->alphaSeen, 0.0f);

    EXPECT_NEAR(dropdown->OpenSize().x, OPEN.x, 1e-3f);
    EXPECT_NEAR(dropdown->OpenSize().y, OPEN.y, 1e-3f);
    EXPECT_NEAR(dropdown->CollapsedSize().x, OPEN.x, 1e-3f);
    EXPECT_EQ(dropdown->CollapsedSize().y, 0.0f);
    EXPECT_NEAR(Height(), 0.0f, 1e-3f);
    EXPECT_EQ(mask->GetColor(), MASK);
    EXPECT_FALSE(fitter->Enabled());
    EXPECT_NEAR(GearAngle(), 90.0f, 1e-3f);
    EXPECT_TRUE(dropdown->IsCollapsed());
}

// The fixture leaves the start axis and child alignment alone and sets the horizontal fit to
// PreferredSize, so the values found here for those three come from the dropdown.
TEST_F(DropdownTest, SetsTheLayoutToHangOneColumnBelowTheGear) {
    world.Step();
    EXPECT_EQ(grid->startAxis, GridAxis::Vertical);
    EXPECT_EQ(grid->childAlignment, TextAnchor::UpperCenter);
    EXPECT_EQ(grid->constraint, GridConstraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount, 1);
    EXPECT_EQ(fitter->horizontalFit, FitMode::MinSize);
    EXPECT_EQ(fitter->verticalFit, FitMode::PreferredSize);
    EXPECT_EQ(container->Pivot(), (Vector2{0.5f, 1}));
    EXPECT_EQ(container->AnchorMin(), (Vector2{0.5f, 0}));
    EXPECT_EQ(container->AnchorMax(), (Vector2{0.5f, 0}));
    const Rect gearRect = gear->GetComponent<RectTransform>()->ScreenRect();
    const Rect containerRect = container->ScreenRect();
    // Screen y grows upwards, so the container's top edge meets the gear's bottom edge. It holds
    // with the container folded because the pivot is at its top.
    EXPECT_NEAR(containerRect.yMax(), gearRect.yMin(), 1e-3f);
}

// Six of twelve frames are done after the click and five steps, so the height is near 280 / 2 =
// 140 and the gear halfway from 90 to 45, at 67.5. An even pace would give 280 / 12, or 23.3, in
// the first frame; easing stays below it.
TEST_F(DropdownTest, AClickUnfoldsWithAnEasedSizeAndTurnsTheGearIn0Point2Seconds) {
    world.Step();
    ASSERT_TRUE(testing_support::ClickUi(world, "Gear"));  // the click frame is the first tween step
    EXPECT_FALSE(dropdown->IsCollapsed());
    EXPECT_GT(Height(), 0.0f);
    EXPECT_LT(Height(), OPEN.y / 12);  // eases in
    world.Step(5);                     // half the time: the curve is at its middle
    EXPECT_NEAR(Height(), OPEN.y / 2, 1.0f);
    EXPECT_NEAR(GearAngle(), 67.5f, 0.5f);
    // From the middle on, the height may pause but not shrink, which would reveal an overshoot.
    // Two extra steps then cover the tween's final call.
    float last = Height();
    for (int frame = 0; frame < 6; ++frame) {
        world.Step();
        EXPECT_GE(Height(), last) << "frame " << frame;
        last = Height();
    }
    world.Step(2);
    EXPECT_NEAR(Height(), OPEN.y, 1e-3f);
    EXPECT_NEAR(container->Size().x, OPEN.x, 1e-3f);
    EXPECT_NEAR(GearAngle(), 45.0f, 1e-3f);

    ASSERT_TRUE(testing_support::ClickUi(world, "Gear"));
    world.Step(13);
    EXPECT_TRUE(dropdown->IsCollapsed());
    EXPECT_NEAR(Height(), 0.0f, 1e-3f);
    EXPECT_NEAR(GearAngle(), 90.0f, 1e-3f);
}

// The second click comes four frames into the unfold, at some height between 0 and 280. It must
// change the state at once and leave no remnant of the first tween, which would pull size or gear
// back open.
TEST_F(DropdownTest, AClickInMidUnfoldFoldsFromWhereTheSizeStands) {
    world.Step();
    ASSERT_TRUE(testing_support::ClickUi(world, "Gear"));
    world.Step(3);
    const float reached = Height();
    ASSERT_GT(reached, 0.0f);
    ASSERT_TRUE(testing_support::ClickUi(world, "Gear"));
    EXPECT_TRUE(dropdown->IsCollapsed());
    EXPECT_LT(Height(), OPEN.y);
    world.Step(20);
    EXPECT_NEAR(Height(), 0.0f, 1e-3f);
    EXPECT_NEAR(GearAngle(), 90.0f, 1e-3f);
}

// Here a mouse press is enough, and the tag of the pressed object decides, not its place: the
// untagged option folds the dropdown from inside its own container.
TEST_F(DropdownTest, APressFoldsUnlessItSelectsAnObjectTaggedDropdown) {
    struct Case {
        const char* where;  // object pressed, or "" for the game area
        bool folds;
    };
    for (const Case& c : {Case{"", true}, Case{"Other", true}, Case{"Untagged option", true},
                          Case{"Sound", false}, Case{"Vibration", false}, Case{"Gear", false}}) {
        SCOPED_TRACE(std::string("press on \"") + c.where + "\"");
        if (dropdown->IsCollapsed()) Open();
        SceneObject* target = *c.where ? testing_support::FindObject(world, c.where) : nullptr;
        const Vector2 point = target ? target->GetComponent<RectTransform>()->ScreenRect().center() : Vector2{500, 20};
        world.engine.script.PressMouse(point);
        world.Step();
        // Checked before the release, because releasing over the gear completes a click and
        // toggles the dropdown. The gear case would otherwise look as if the press had folded it.
        EXPECT_EQ(dropdown->IsCollapsed(), c.folds);
        world.engine.script.ReleaseMouse(point);
        world.Step(20);
        world.Step(20);
    }
}

// On a folded dropdown the call must not act as a toggle, so it is still folded 20 frames later.
// On an open one it runs the full fold, gear included.
TEST_F(DropdownTest, CollapseMenuFoldsAnOpenDropdownAndLeavesAFoldedOneAlone) {
    world.Step();
    dropdown->CollapseMenu();
    world.Step(20);
    EXPECT_TRUE(dropdown->IsCollapsed());
    EXPECT_NEAR(Height(), 0.0f, 1e-3f);
    Open();
    dropdown->CollapseMenu();
    world.Step(14);
    EXPECT_TRUE(dropdown->IsCollapsed());
    EXPECT_NEAR(Height(), 0.0f, 1e-3f);
    EXPECT_NEAR(GearAngle(), 90.0f, 1e-3f);
}

} // namespace

// Pairs with LIFESPAN_TYPE inside the class. It stands after the unnamed namespace has closed,
// where the class name is still visible within this source file.
LIFESPAN_REGISTER_COMPONENT(MeasureProbe)
