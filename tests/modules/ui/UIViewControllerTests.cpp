// The view controller: exact-class lookup of view templates, copies at the root of the scene,
// OnViewLoad order, fades in and out step by step, destruction after a closing fade, the missing
// view error and the shipped catalogue.
#include "modules/ui/FixtureView.h"
#include "modules/ui/UIViewController.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFrame.h"
#include "support/TestSupport.h"
#include "support/UiClick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;
using KorvelModules::UI::UIView;
using KorvelModules::UI::UIViewController;
using KorvelModules::UI::UIViewSettings;
using testing_support::LogCapture;
using testing_support::TestWorld;

// Serves as the plain view and as the base of TestViewChild, which lets the tests tell a lookup by
// exact class from one that accepts derived views.
class TestView : public UIView {
    LIFESPAN_TYPE(TestView)
};
class TestViewChild final : public TestView {
    LIFESPAN_TYPE(TestViewChild)
};
// Registered as a component but never put into the settings, so asking for it takes the missing
// view path.
class UnlistedView final : public UIView {
    LIFESPAN_TYPE(UnlistedView)
};
LIFESPAN_REGISTER_COMPONENT(TestView)
LIFESPAN_REGISTER_COMPONENT(TestViewChild)
LIFESPAN_REGISTER_COMPONENT(UnlistedView)

constexpr float FRAME = 1.0f / 60.0f;

class ViewControllerTest : public ::testing::Test {
protected:
    // The settings must be in the resources before a controller is created. The pointer kept in
    // the fixture stays valid after the move, because the resources then own the same object, and
    // tests fill uiViews through it.
    ViewControllerTest() {
        Screen::SetSize(540, 960);
        InstallUi(world.engine.runtime);
        auto owned = std::make_unique<UIViewSettings>();
        settings = owned.get();
        world.engine.resources.Add("UIViewSettings", std::move(owned));
        world.Step();  // a frame in, so frame time is set as it is in the game
    }

    // A view template: a full-screen canvas with a canvas group and one full-screen button.
    template <class V>
    V& AddTemplate(const std::string& name, CanvasGroup::State authored = {}) {
        auto root = std::make_unique<SceneObject>(name);
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        auto* group = root->AddComponent<CanvasGroup>();
        group->alpha = authored.alpha;
        group->interactable = authored.interactable;
        group->blocksRaycasts = authored.blocksRaycasts;
        V* view = root->AddComponent<V>();
        auto button = std::make_unique<SceneObject>(name + "Button");
        auto* rect = button->AddComponent<RectTransform>();
        // Anchors from 0 to 1 with a zero size delta stretch the button over its whole parent, so
        // a click aimed at it cannot miss through layout.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        root->AdoptChild(std::move(button));
        // Ownership goes to the resources, but the object does not move in memory, so the returned
        // reference is good as long as the resource stays.
        world.engine.resources.Add(name, std::move(root));
        return *view;
    }
    static CanvasGroup::State CopyOf(const CanvasGroup& group) { return {group.alpha, group.interactable, group.blocksRaycasts}; }

    // Makes a new controller on each call, so a test calls it once, after filling uiViews, and
    // keeps the reference.
    UIViewController& Controller() { return *UIViewController::Create(); }
    size_t SceneRoots() { return world.engine.runtime.ActiveScene().Roots().size(); }

    // Declared before the world, so it also catches what is logged while the world is being built;
    // the tests that expect an empty log cover that too.
    LogCapture log;
    TestWorld world;
    UIViewSettings* settings = nullptr;
};

// Creating a second controller does not destroy the first: both stay in the persistent scene, and
// just the instance pointer moves on.
TEST_F(ViewControllerTest, CreateMakesAPersistentControllerAndTheNewestIsTheInstance) {
    UIViewController* first = UIViewController::Create();
    UIViewController* second = UIViewController::Create();
    EXPECT_EQ(UIViewController::Instance(), second);
    EXPECT_NE(first, second);
    for (UIViewController* controller : {first, second}) {
        EXPECT_EQ(controller->GetSceneObject().name, "UIViewController");
        EXPECT_EQ(controller->GetSceneObject().GetScene(), &world.engine.runtime.PersistentScene());
    }
    EXPECT_EQ(first->OnViewLoad.HandlerCount(), 1u);  // the shared empty handler only
}

TEST_F(ViewControllerTest, ShowsANewCopyOfTheTemplateOfExactlyThatClass) {
    TestView& plain = AddTemplate<TestView>("Plain");
    TestViewChild& child = AddTemplate<TestViewChild>("Child");
    // The child comes first on purpose: a lookup that accepted derived classes would return it for
    // TestView.
    settings->uiViews = {&child, &plain};
    UIViewController& controller = Controller();

    TestView* a = controller.ShowView<TestView>(false, 0.5f);
    TestView* b = controller.ShowView<TestView>(false, 0.5f);
    TestViewChild* c = controller.ShowView<TestViewChild>(false, 0.5f);
    ASSERT_TRUE(a && b && c);
    // Two calls give two separate copies, and neither call hands out the template itself.
    EXPECT_NE(a, b);
    EXPECT_NE(a, &plain);
    EXPECT_EQ(a->GetSceneObject().name, "Plain");
    EXPECT_EQ(c->GetSceneObject().name, "Child");
    for (UIView* view : std::initializer_list<UIView*>{a, b, c}) {
        EXPECT_EQ(view->GetSceneObject().Parent(), nullptr);
        EXPECT_EQ(view->GetSceneObject().GetScene(), &world.engine.runtime.ActiveScene());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.All();
}

// TestView and UIView are both bases of the one listed class. Each request returns null and logs
// one error, hence two errors and an unchanged number of roots.
TEST_F(ViewControllerTest, BaseClassesOfARegisteredViewFindNothing) {
    settings->uiViews = {&AddTemplate<TestViewChild>("Child")};
    UIViewController& controller = Controller();
    const size_t roots = SceneRoots();
    EXPECT_EQ(controller.ShowView<TestView>(false, 0.5f), nullptr);
    EXPECT_EQ(controller.ShowView<UIView>(false, 0.5f), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(SceneRoots(), roots);
}

TEST_F(ViewControllerTest, AMissingViewLogsOnceMakesNoCopyAndRaisesNoEvent) {
    settings->uiViews = {&AddTemplate<TestView>("Plain")};
    UIViewController& controller = Controller();
    int loads = 0;
    // Subscribed before the failing call, so the zero checked below means that the event was not
    // raised, not that nobody was listening.
    controller.OnViewLoad += [&](UIView*) { ++loads; };
    const size_t roots = SceneRoots();
    EXPECT_EQ(controller.ShowView<UnlistedView>(true, 0.5f), nullptr);
    // Counts lines of every level, so an extra warning or info message would fail the test as
    // well.
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_EQ(log.lines[0].first, LogLevel::Error);
    EXPECT_EQ(log.lines[0].second, "View doesn't exist in UIViewSettings list of available views!");
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(SceneRoots(), roots);
}

TEST_F(ViewControllerTest, EmptyEntriesAreSkippedWithoutAMessage) {
    TestView& plain = AddTemplate<TestView>("Plain");
    // Null entries stand on both sides of the real one, so neither a leading nor a trailing gap
    // may stop the list from being read.
    settings->uiViews = {nullptr, &plain, nullptr};
    UIViewController& controller = Controller();
    EXPECT_NE(controller.ShowView<TestView>(false, 0.5f), nullptr);
    EXPECT_TRUE(log.lines.empty()) << log.All();
}

TEST_F(ViewControllerTest, AClassListedTwiceKeepsItsFirstTemplateWithOneWarning) {
    TestView& first = AddTemplate<TestView>("First");
    TestView& second = AddTemplate<TestView>("Second");
    settings->uiViews = {&first, &second};
    UIViewController& controller = Controller();
    // The warning is already there before any ShowView, so the list is read when the controller is
    // created; changing uiViews later is not covered here.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.All();
    EXPECT_EQ(controller.ShowView<TestView>(false, 0.5f)->GetSceneObject().name, "First");
}

TEST_F(ViewControllerTest, WithoutAnimationTheGroupStaysAsAuthoredAndListenersRunBeforeTheReturn) {
    // An uncommon mix of values, so a default or a finished fade would show up as a difference in
    // at least one of them.
    settings->uiViews = {&AddTemplate<TestView>("Plain", {0.3f, false, true})};
    UIViewController& controller = Controller();
    std::vector<std::string> order;
    UIView* loaded = nullptr;
    controller.OnViewLoad += [&](UIView* view) {
        order.push_back("first listener");
        loaded = view;
    };
    controller.OnViewLoad += [&](UIView*) { order.push_back("second listener"); };
    TestView* view = controller.ShowView<TestView>(false, 0.5f);
    order.push_back("returned");
    EXPECT_EQ(order, (std::vector<std::string>{"first listener", "second listener", "returned"}));
    EXPECT_EQ(loaded, view);
    // 40 frames are about 0.67 s, longer than the 0.5 s passed in, so a fade started by mistake
    // would have finished by now.
    world.Step(40);
    const CanvasGroup* group = view->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0.3f);
    EXPECT_FALSE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(ViewControllerTest, AnAnimatedViewTakesInputAtOnceAndFadesInFrameByFrame) {
    // Authored invisible and closed to input, so the flags seen by the listener can only have been
    // set by ShowView.
    settings->uiViews = {&AddTemplate<TestView>("Plain", {0, false, false})};
    UIViewController& controller = Controller();
    CanvasGroup::State seen;
    // Copies the values, because the group itself goes on changing after the listener returns.
    controller.OnViewLoad += [&](UIView* view) { seen = CopyOf(*view->GetComponent<CanvasGroup>()); };
    TestView* view = controller.ShowView<TestView>(true, 0.5f);
    // The listener ran after the fade's first step: flags set, alpha one frame in.
    EXPECT_TRUE(seen.interactable && seen.blocksRaycasts);
    // One frame of a 0.5 s fade is (1/60) / 0.5, about 0.033.
    EXPECT_NEAR(seen.alpha, FRAME / 0.5f, 1e-5f);

    const CanvasGroup& group = *view->GetComponent<CanvasGroup>();
    int frames = 0;
    // The fade needs 30 steps of 1/30 and ShowView has made the first, so 29 remain; rounding may
    // add or save one. The last step can be shorter, hence the min with what is left. The limit of
    // 100 ends the loop if the fade stalls.
    for (float last = group.alpha; group.alpha < 1 && frames < 100; last = group.alpha, ++frames) {
        world.Step();
        EXPECT_NEAR(group.alpha - last, std::min(FRAME / 0.5f, 1 - last), 1e-4f) << "frame " << frames;
    }
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_NEAR(frames, 29, 1);
    world.Step(5);
    EXPECT_EQ(group.alpha, 1.0f);
    // A finished fade must not leave a routine running, or each view shown would add one more for
    // good.
    EXPECT_EQ(world.engine.runtime.routines.RunningCount(), 0u);
}

TEST_F(ViewControllerTest, AClosingViewIgnoresInputAtOnceAndIsDestroyedOnlyAfterItsFade) {
    settings->uiViews = {&AddTemplate<TestView>("Plain")};
    UIViewController& controller = Controller();
    TestView* view = controller.ShowView<TestView>(false, 0.5f);
    int clicks = 0;
    view->GetSceneObject().Children()[0]->GetComponent<Button>()->onClick += [&] { ++clicks; };
    world.Step();
    // Proves that the button works while the view is open, so the unchanged click count at the end
    // means something.
    ASSERT_TRUE(testing_support::ClickUi(world, "PlainButton"));
    ASSERT_EQ(clicks, 1);

    // Both are Refs because the view is destroyed during the loop, and a raw pointer would then
    // dangle.
    const Ref<SceneObject> object(&view->GetSceneObject());
    const Ref<CanvasGroup> group(view->GetComponent<CanvasGroup>());
    view->closeView(0.25f);
    // No step has passed since closeView, so input is cut off and the first bit of fading is done
    // within the call itself.
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_LT(group->alpha, 1);
    const double closedAt = world.engine.runtime.time;
    float lastAlpha = group->alpha;
    int frames = 0;
    while (object && frames < 100) {
        // Read before the step, because the group may be gone after it. When the loop ends, this
        // is the alpha of the last frame in which the view existed, and it has to be 0.
        lastAlpha = group->alpha;
        world.Step();
        ++frames;
        if (object) {
            EXPECT_LE(group->alpha, lastAlpha);
        }
    }
    EXPECT_FALSE(object);
    EXPECT_EQ(lastAlpha, 0.0f);  // it was fully faded before it went
    EXPECT_GE(world.engine.runtime.time - closedAt, 0.25 - 1e-6);
    // 0.25 s is 15 frames; two more are allowed for rounding and for the destruction that follows
    // the fade.
    EXPECT_LE(frames, 17);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ViewControllerTest, ClicksOnAClosingViewAreIgnored) {
    settings->uiViews = {&AddTemplate<TestView>("Plain")};
    TestView* view = Controller().ShowView<TestView>(false, 0.5f);
    int clicks = 0;
    view->GetSceneObject().Children()[0]->GetComponent<Button>()->onClick += [&] { ++clicks; };
    world.Step();
    // A fade of a whole second is still under way when the click comes, so the click meets a view
    // that exists but no longer takes input.
    view->closeView(1);
    ASSERT_TRUE(testing_support::ClickUi(world, "PlainButton"));
    EXPECT_EQ(clicks, 0);
}

// Uses no fixture, so the settings and templates are the ones that come with the world's
// resources, not ones built here.
TEST(ShippedViewCatalogue, ListsTheFixtureViewWhoseTemplatesLoadWithoutAMessage) {
    TestWorld world;
    {
        // This capture covers the loading of the template alone and ends with the block, so the
        // stricter check for no message at all does not reach the controller's work below.
        LogCapture log;
        ASSERT_NE(world.engine.resources.Load<SceneObject>("FixtureView"), nullptr);
        EXPECT_TRUE(log.lines.empty()) << log.All();
    }
    LogCapture log;
    UIViewController* controller = UIViewController::Create();
    auto* view = controller->ShowView<KorvelModules::UI::FixtureView>(false, 0.5f);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetSceneObject().GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.All();
}

} // namespace
