#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFollower.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(ScreenFollower, KeepsItsElementOverThePointAndHidesItOutOfSight) {
    testing_support::TestWorld world;
    Screen::SetSize(540, 960);
    SceneObject& eye = SceneObject::Create("Eye");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    SceneObject& thing = SceneObject::Create("Thing");
    thing.GetTransform().SetPosition({0, 0, 20});
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    SceneObject& label = SceneObject::Create("Label");
    label.GetTransform().SetParent(&canvas.GetTransform(), false);
    auto* rect = label.AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    SceneObject& text = SceneObject::Create("Text");
    text.GetTransform().SetParent(&label.GetTransform(), false);
    auto* follower = label.AddComponent<ScreenFollower>();
    follower->target = &thing.GetTransform();
    follower->shown = &text;
    follower->maxDistance = 100;

    world.Step();
    EXPECT_NEAR(rect->AnchoredPosition().x, 270, 0.01f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 480, 0.01f);
    EXPECT_TRUE(text.ActiveSelf());
    const struct { Vector3 at; bool active; const char* what; } cases[] = {
        {{0, 0, -5}, false, "behind the camera"}, {{0, 0, 150}, false, "too far"}, {{0, 0, 50}, true, "in sight again"}};
    for (const auto& c : cases) {
        thing.GetTransform().SetPosition(c.at);
        world.Step();
        EXPECT_EQ(text.ActiveSelf(), c.active) << c.what;
    }
    thing.SetActive(false);
    world.Step();
    EXPECT_FALSE(text.ActiveSelf()) << "a hidden target hides its label";
}

TEST(ScreenFollower, KeptInsideItSlidesAlongTheCanvasEdgeInsteadOfLeavingIt) {
    testing_support::TestWorld world;
    Screen::SetSize(540, 960);
    SceneObject& eye = SceneObject::Create("Eye");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    SceneObject& thing = SceneObject::Create("Thing");
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    SceneObject& label = SceneObject::Create("Label");
    label.GetTransform().SetParent(&canvas.GetTransform(), false);
    auto* rect = label.AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({100, 40});
    rect->SetPivot({0.5f, 0.5f});
    auto* follower = label.AddComponent<ScreenFollower>();
    follower->target = &thing.GetTransform();
    const struct { Vector3 at; bool inside; Vector2 expected; const char* what; } cases[] = {
        {{60, 0, 20}, false, {-1, 480}, "off to the right, free: it leaves"},
        {{60, 0, 20}, true, {490, 480}, "off to the right, kept: at the edge"},
        {{-60, -80, 20}, true, {50, 20}, "off below left, kept: in the corner"},
        {{0, 0, 20}, true, {270, 480}, "in the middle: where the point is"},
    };
    for (const auto& c : cases) {
        thing.GetTransform().SetPosition(c.at);
        follower->keepInside = c.inside;
        world.Step();
        if (c.expected.x < 0) {
            EXPECT_GT(rect->AnchoredPosition().x, 540) << c.what;
            continue;
        }
        EXPECT_NEAR(rect->AnchoredPosition().x, c.expected.x, 0.01f) << c.what;
        EXPECT_NEAR(rect->AnchoredPosition().y, c.expected.y, 0.01f) << c.what;
    }
}

} // namespace
