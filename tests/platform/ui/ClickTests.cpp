// Clicks reach the right control through overlapping rectangles, canvases and canvas groups; the
// selection and "is the pointer over the UI" follow the same hits; and clicks land at frame step
// 1, before the Updates of the same frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using ui_test::At;

// Two buttons overlapping in (200, 200)-(300, 300): Lower first, Upper drawn over it.
class OverlapTest : public ::testing::Test {
protected:
    // Lower is made before Upper under the same canvas, which is what puts Upper on top. The
    // counters are handed over for the buttons to raise, and one frame runs before the test body
    // starts.
    OverlapTest()
        : canvas(ui.Canvas("Canvas")), lower(ui.CountingButton(canvas, "Lower", At({100, 100, 200, 200}), lowerClicks)),
          upper(ui.CountingButton(canvas, "Upper", At({200, 200, 200, 200}), upperClicks)) {
        ui.Step();
    }

    // Adds a new group at each call, so a test calls it once and keeps the reference if it needs
    // the group again.
    CanvasGroup& GroupOnUpper() { return *upper.GetSceneObject().AddComponent<CanvasGroup>(); }

    ui_test::UiWorld ui;
    int lowerClicks = 0, upperClicks = 0;
    SceneObject& canvas;
    Button& lower;
    Button& upper;
    // Lower covers (100, 100)-(300, 300) and Upper (200, 200)-(400, 400); the last point lies in
    // neither.
    const Vector2 overlap{250, 250}, lowerOnly{150, 150}, upperOnly{350, 350}, nowhere{500, 900};
};

TEST_F(OverlapTest, TheTopmostImageTakesTheClick) {
    ui.Click(overlap);
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);
    ui.Click(lowerOnly);
    ui.Click(nowhere);
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 1);
    // The raycast lists covered objects too, topmost first, although the click went to the first
    // alone.
    const std::vector<SceneObject*> hits = EventSystem::RaycastAll(overlap);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], &upper.GetSceneObject());
    EXPECT_EQ(hits[1], &lower.GetSceneObject());
}

// The two flags act at different stages: blocksRaycasts decides whether the press hits the group's
// image at all, interactable whether the control that was hit may click.
struct GroupCase {
    const char* name;
    bool interactable, blocksRaycasts;
    int upperClicks, lowerClicks;  // after one click on the overlap
};

TEST_F(OverlapTest, CanvasGroupsBlockGateOrPassThePressThrough) {
    const GroupCase cases[] = {
        {"blocking and interactable", true, true, 1, 0},
        {"blocking, not interactable: caught, clicks nothing", false, true, 0, 0},
        {"not blocking: the press goes through", true, false, 0, 1},
        {"neither", false, false, 0, 1},
    };
    CanvasGroup& group = GroupOnUpper();
    for (const GroupCase& c : cases) {
        // The counters belong to the fixture and would otherwise carry over from row to row.
        upperClicks = lowerClicks = 0;
        group.interactable = c.interactable;
        group.blocksRaycasts = c.blocksRaycasts;
        ui.Click(overlap);
        EXPECT_EQ(upperClicks, c.upperClicks) << c.name;
        EXPECT_EQ(lowerClicks, c.lowerClicks) << c.name;
    }
}

TEST_F(OverlapTest, GroupsComposeDownTheTree) {
    // The gate sits on the canvas root: both buttons lie under it.
    auto* group = canvas.AddComponent<CanvasGroup>();
    group->interactable = false;
    ui.Click(overlap);
    ui.Click(lowerOnly);
    EXPECT_EQ(upperClicks + lowerClicks, 0);
    group->interactable = true;
    // Upper now lets presses through although the root's group allows everything: at upperOnly
    // there is nothing beneath to click, and on the overlap Lower gets it.
    GroupOnUpper().blocksRaycasts = false;
    ui.Click(upperOnly);
    ui.Click(overlap);
    EXPECT_EQ(upperClicks, 0);
    EXPECT_EQ(lowerClicks, 1);
}

TEST_F(OverlapTest, AButtonThatIsNotInteractableStillCatchesThePress) {
    upper.interactable = false;
    ui.Click(overlap);
    EXPECT_EQ(upperClicks + lowerClicks, 0);
    upper.SetEnabled(false);  // a disabled control is no control: its image still blocks
    ui.Click(overlap);
    EXPECT_EQ(upperClicks + lowerClicks, 0);
    // The image, not the button, was catching the press; once it is no raycast target, Lower is
    // reached.
    upper.GetSceneObject().GetComponent<Image>()->SetRaycastTarget(false);
    ui.Click(overlap);
    EXPECT_EQ(lowerClicks, 1);
}

TEST_F(OverlapTest, PressAndReleaseMustLeadToTheSameControl) {
    ui.world.engine.script.PressMouse(overlap);
    // The release is dated ahead so that it falls in a later frame than the press, and the two
    // steps below run far enough to play it.
    ui.world.engine.script.ReleaseMouse(lowerOnly, ScriptTime::AtFrame(ui.world.engine.runtime.frameCount + 2));
    ui.Step(2);
    EXPECT_EQ(upperClicks + lowerClicks, 0);
    // An icon inside the button: pressed on the icon, released on the face, the button clicks.
    ui.Panel(upper.GetSceneObject(), "Icon", At({10, 10, 50, 50}));
    // Inside the icon, which covers (210, 210)-(260, 260) on screen. Press and release hit
    // different objects, but both lead to Upper.
    ui.world.engine.script.PressMouse({220, 220});
    ui.world.engine.script.ReleaseMouse(upperOnly, ScriptTime::AtFrame(ui.world.engine.runtime.frameCount + 2));
    ui.Step(2);
    EXPECT_EQ(upperClicks, 1);
}

TEST_F(OverlapTest, AHigherSortingOrderDrawsAndHitsOnTop) {
    int overlayClicks = 0;
    SceneObject& under = ui.Canvas("Under", -1);  // made later, but sorted below
    // Covers the overlap point as well, so the sorting order alone decides which canvas gets the
    // click.
    ui.CountingButton(under, "UnderButton", At({0, 0, 540, 960}), overlayClicks);
    ui.Click(overlap);
    EXPECT_EQ(upperClicks, 1);
    under.GetComponent<Canvas>()->sortingOrder = 1;
    ui.Click(overlap);
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(overlayClicks, 1);
}

TEST_F(OverlapTest, AMaskCutsTheHitsOfItsChildren) {
    // A child hanging out of the lower button's rectangle, to the left.
    int childClicks = 0;
    // Placed relative to Lower, it covers (0, 100)-(150, 150) on screen, while Lower starts at x =
    // 100. So the point outside hits the child beyond its parent, and the one inside lies in both.
    ui.CountingButton(lower.GetSceneObject(), "Overhang", At({-100, 0, 150, 50}), childClicks);
    const Vector2 outside{50, 120}, inside{120, 120};
    ui.Click(outside);
    EXPECT_EQ(childClicks, 1);
    Mask* mask = lower.GetSceneObject().AddComponent<Mask>();
    // The mask cuts hits to Lower's rectangle, so this point no longer reaches the child;
    // disabling the mask brings it back.
    ui.Click(outside);
    EXPECT_EQ(childClicks, 1);
    ui.Click(inside);
    EXPECT_EQ(childClicks, 2);
    mask->SetEnabled(false);
    ui.Click(outside);
    EXPECT_EQ(childClicks, 3);
}

TEST_F(OverlapTest, HiddenObjectsAndCanvasesTakeNoHits) {
    upper.GetSceneObject().SetActive(false);
    ui.Click(overlap);
    // With Upper hidden the press falls through to Lower. The count then stays at 1 because hiding
    // the canvas takes both buttons out.
    EXPECT_EQ(lowerClicks, 1);
    canvas.SetActive(false);
    ui.Click(overlap);
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_TRUE(EventSystem::RaycastAll(overlap).empty());
}

TEST_F(OverlapTest, APressSelectsTheControlAndAPressOnNothingClearsIt) {
    ui.Click(overlap);
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), &upper.GetSceneObject());
    ui.Click(lowerOnly);
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), &lower.GetSceneObject());
    ui.Click(nowhere);
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), nullptr);
    // Selects Upper again first, so that the null below shows the next press clearing the
    // selection. A control that is not interactable catches the press without being selected.
    ui.Click(overlap);
    upper.interactable = false;
    ui.Click(overlap);
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), nullptr);
    // A plain image is no control: pressing it clears the selection too.
    ui.Panel(canvas, "Picture", At({0, 800, 100, 100}));
    ui.Click(lowerOnly);
    ui.Click({50, 850});
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), nullptr);
}

TEST_F(OverlapTest, TheSelectionIsSetInTheFrameOfThePress) {
    ui.world.engine.script.PressMouse(lowerOnly);
    ui.Step();
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), &lower.GetSceneObject());
    // The press alone selects; a click needs the release, which is not scripted here.
    EXPECT_EQ(lowerClicks, 0);
}

TEST_F(OverlapTest, PointerOverTheUiCountsInteractableHitsOfTheMouseOrOneFinger) {
    ui.world.engine.script.MovePointer(overlap);
    ui.Step();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(-1));
    ui.world.engine.script.MovePointer(nowhere);
    ui.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());

    CanvasGroup& group = GroupOnUpper();
    group.interactable = false;
    // A point where Upper has nothing beneath it, so no other control can make the answer true.
    ui.world.engine.script.MovePointer(upperOnly);
    ui.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    group.interactable = true;
    // No step runs in between: the group's flag is read when the question is asked.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());

    ui.world.engine.script.TouchDown(0, nowhere);
    ui.world.engine.script.TouchDown(3, lowerOnly);
    ui.Step();
    // The mouse still rests on Upper, so false here shows that a finger is judged by its own
    // position. Finger 7 below has not touched down and counts as over nothing.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(3));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(7));
}

// Records, in its Update, the frame in which it first saw a click counter change.
class ClickWatcher final : public Behaviour {
    LIFESPAN_TYPE(ClickWatcher)
public:
    // Borrowed from the test, which sets it after adding the component; until then Update does
    // nothing.
    const int* clicks = nullptr;
    // 0 means no click seen yet, and once set the value stays.
    uint64_t seenInFrame = 0;
    void Update() override {
        if (clicks && *clicks > 0 && seenInFrame == 0) seenInFrame = Time::FrameCount();
    }
};
LIFESPAN_REGISTER_COMPONENT(ClickWatcher)

TEST(UiClickTiming, ClicksLandBeforeTheUpdatesOfTheirFrame) {
    ui_test::UiWorld ui;
    int clicks = 0;
    uint64_t clickFrame = 0;
    // Made before the button, so its Update runs first in every frame.
    auto* watcher = SceneObject::Create("Watcher").AddComponent<ClickWatcher>();
    watcher->clicks = &clicks;
    Button& button = ui.CountingButton(ui.Canvas("Canvas"), "Button", At({0, 0, 100, 100}), clicks);
    // Runs beside the button's own counting listener and notes the frame of the click itself.
    button.onClick += [&] { clickFrame = Time::FrameCount(); };
    ui.Step();
    ui.Click({50, 50});
    ASSERT_EQ(clicks, 1);
    EXPECT_EQ(clickFrame, ui.world.engine.runtime.frameCount);
    // The watcher's Update saw the click in the click's own frame. Had the click landed after the
    // Updates, this would still be 0 or hold a later frame.
    EXPECT_EQ(watcher->seenInFrame, clickFrame);
}

} // namespace
