// The press button: it follows its condition every frame and after each click, publishes every
// change once, runs its press handlers in order only for allowed clicks, and ignores refused ones.
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFrame.h"
#include "toolkit/KorvelButton.h"
#include "support/TestSupport.h"
#include "support/UiClick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform;
using testing_support::ClickUi;

class KorvelButtonTest : public ::testing::Test {
protected:
    KorvelButtonTest() {
        Screen::SetSize(540, 960);
        InstallUi(world.engine.runtime);
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& object = SceneObject::Create("Press");
        object.GetTransform().SetParent(&canvas.GetTransform(), false);
        object.AddComponent<RectTransform>()->SetSizeDelta({200, 100});
        object.AddComponent<Image>();
        button = object.AddComponent<Button>();
        korvel = object.AddComponent<KorvelButton>();
        korvel->OnIsActiveChange += [this](bool active) { events.push_back(active ? "active" : "inactive"); };
    }

    // Records the click itself; added after the first frame, once the press button has hooked its
    // own click handler in its Start, so it runs after that handler.
    void WatchClicks() {
        button->onClick += [this] { events.push_back(std::string("clicked while ") + (korvel->IsActive() ? "active" : "inactive")); };
    }
    void Click() { ASSERT_TRUE(ClickUi(world, "Press")); }
    Vector2 Centre() { return button->GetComponent<RectTransform>()->ScreenRect().center(); }

    testing_support::TestWorld world;
    Button* button = nullptr;
    KorvelButton* korvel = nullptr;
    std::vector<std::string> events;
};

TEST_F(KorvelButtonTest, ANeverInitialisedButtonTurnsActiveInItsFirstFrameAndTakesEveryClick) {
    EXPECT_FALSE(korvel->IsActive());
    int presses = 0;
    korvel->OnPress += [&] { ++presses; };
    world.Step();
    EXPECT_TRUE(korvel->IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"active"}));
    Click();
    Click();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(KorvelButtonTest, InitializeAddsThePressHandlerFirstAndEvaluatesAtOnce) {
    korvel->Initialize([this] { events.push_back("purchase"); }, [] { return true; });
    EXPECT_EQ(events, (std::vector<std::string>{"active"}));  // in the Initialize call itself
    korvel->OnPress += [this] { events.push_back("refresh"); };
    world.Step();
    WatchClicks();
    Click();
    EXPECT_EQ(events, (std::vector<std::string>{"active", "purchase", "refresh", "clicked while active"}));
}

TEST_F(KorvelButtonTest, AHandlerThatSpendsTheLastDiamondsShowsTheRefusedStateInTheSameClick) {
    int diamonds = 1;
    auto purchase = [&] {
        --diamonds;
        events.push_back("purchase");
    };
    korvel->Initialize(purchase, [&] { return diamonds > 0; });
    world.Step();
    WatchClicks();
    Click();
    EXPECT_EQ(events, (std::vector<std::string>{"active", "purchase", "inactive", "clicked while inactive"}));
    Click();
    EXPECT_EQ(diamonds, 0);
    EXPECT_EQ(events.back(), "clicked while inactive");
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(KorvelButtonTest, ARefusedClickChangesNothingEvenWhileStillShownActive) {
    bool allowed = true;
    int presses = 0;
    korvel->Initialize([&] { ++presses; }, [&] { return allowed; });
    world.Step();
    WatchClicks();
    // Refused between the frame's Update and the click: the click still sees the active state,
    // runs nothing and leaves the state to the next Update.
    world.engine.script.Click(Centre());
    world.Step();  // the press
    allowed = false;
    world.Step();  // the release: the click, then this frame's Update
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"active", "clicked while active", "inactive"}));
}

TEST_F(KorvelButtonTest, AConditionThatFlipsOnItsOwnIsNoticedInTheNextFrameOnce) {
    bool allowed = true;
    korvel->Initialize(nullptr, [&] { return allowed; });
    world.Step(3);
    allowed = false;
    EXPECT_TRUE(korvel->IsActive());
    world.Step();
    EXPECT_FALSE(korvel->IsActive());
    world.Step(5);
    allowed = true;
    world.Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"active", "inactive", "active"}));
}

TEST_F(KorvelButtonTest, InitializeWithoutAConditionKeepsTheOneBeforeAndHandlersAddUp) {
    int runs = 0;
    auto handler = [&] { ++runs; };
    korvel->Initialize(handler, [] { return false; });
    korvel->Initialize(handler, nullptr);
    world.Step(2);
    EXPECT_FALSE(korvel->IsActive());
    Click();
    EXPECT_EQ(runs, 0);
    korvel->Initialize(nullptr, [] { return true; });
    Click();
    EXPECT_EQ(runs, 2);  // the same handler added twice runs twice per press
    EXPECT_EQ(events, (std::vector<std::string>{"active"}));
}

TEST(KorvelButtonAlone, WithoutAButtonItSaysSoAndStillFollowsItsCondition) {
    testing_support::LogCapture log;
    testing_support::TestWorld world;
    auto* korvel = SceneObject::Create("Lonely").AddComponent<KorvelButton>();
    world.Step();
    EXPECT_TRUE(log.Contains("KorvelButton on \"Lonely\" has no Button")) << log.All();
    EXPECT_TRUE(korvel->IsActive());
}

} // namespace
