/*
 * Checks a label that tracks a world point through the main camera, by moving the point, stepping
 * the world and reading where the label's rectangle ended up. Each test builds one scene and walks
 * it through a table of positions, so a case starts from the state the one before left. Visibility
 * is read from a child of the label, edge handling from the label's own anchored position.
 */
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFollower.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A camera at the origin looking along +z, a target, and a label on a canvas of 540 x 960 that
// follows the target.
struct FollowerScene {
    FollowerScene() {
        Screen::SetSize(540, 960);
        SceneObject& eye = SceneObject::Create("Eye");
        eye.tag = "MainCamera";
        eye.AddComponent<Camera>();
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        label.GetTransform().SetParent(&canvas.GetTransform(), false);
        rect = label.AddComponent<RectTransform>();
        // With both anchors in the parent's lower-left corner, the anchored position reads
        // directly in canvas units from that corner, so the middle of the screen is (270, 480).
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        follower = label.AddComponent<ScreenFollower>();
        follower->target = &thing.GetTransform();
    }
    // Comes first because members initialise in declaration order, and the objects below are
    // created while it exists.
    testing_support::TestWorld world;
    SceneObject& thing = SceneObject::Create("Thing");
    SceneObject& label = SceneObject::Create("Label");
    RectTransform* rect = nullptr;
    ScreenFollower* follower = nullptr;
};

TEST(ScreenFollower, KeepsItsElementOverThePointAndHidesItOutOfSight) {
    FollowerScene scene;
    SceneObject& thing = scene.thing;
    thing.GetTransform().SetPosition({0, 0, 20});
    SceneObject& text = SceneObject::Create("Text");
    text.GetTransform().SetParent(&scene.label.GetTransform(), false);
    // The object to hide is a child, so switching it off leaves the label that carries the
    // follower active.
    scene.follower->shown = &text;
    scene.follower->maxDistance = 100;

    scene.world.Step();
    EXPECT_NEAR(scene.rect->AnchoredPosition().x, 270, 0.01f);
    EXPECT_NEAR(scene.rect->AnchoredPosition().y, 480, 0.01f);
    EXPECT_TRUE(text.ActiveSelf());
    const struct { Vector3 at; bool active; const char* what; } cases[] = {
        {{0, 0, -5}, false, "behind the camera"}, {{0, 0, 150}, false, "too far"}, {{0, 0, 50}, true, "in sight again"}};
    for (const auto& c : cases) {
        thing.GetTransform().SetPosition(c.at);
        scene.world.Step();
        EXPECT_EQ(text.ActiveSelf(), c.active) << c.what;
    }
    thing.SetActive(false);
    scene.world.Step();
    EXPECT_FALSE(text.ActiveSelf()) << "a hidden target hides its label";
}

TEST(ScreenFollower, KeptInsideItSlidesAlongTheCanvasEdgeInsteadOfLeavingIt) {
    FollowerScene scene;
    scene.rect->SetSizeDelta({100, 40});
    scene.rect->SetPivot({0.5f, 0.5f});
    // The kept cases follow from half the label's size: 540 - 50 = 490 at the right edge, and (50,
    // 20) in the lower-left corner. An expected x of -1 marks the free case, where only x beyond
    // 540 is checked and y is not.
    const struct { Vector3 at; bool inside; Vector2 expected; const char* what; } cases[] = {
        {{60, 0, 20}, false, {-1, 480}, "off to the right, free: it leaves"},
        {{60, 0, 20}, true, {490, 480}, "off to the right, kept: at the edge"},
        {{-60, -80, 20}, true, {50, 20}, "off below left, kept: in the corner"},
        {{0, 0, 20}, true, {270, 480}, "in the middle: where the point is"},
    };
    for (const auto& c : cases) {
        scene.thing.GetTransform().SetPosition(c.at);
        scene.follower->keepInside = c.inside;
        scene.world.Step();
        const Vector2 at = scene.rect->AnchoredPosition();
        if (c.expected.x < 0) {
            EXPECT_GT(at.x, 540) << c.what;
            continue;
        }
        EXPECT_NEAR(at.x, c.expected.x, 0.01f) << c.what;
        EXPECT_NEAR(at.y, c.expected.y, 0.01f) << c.what;
    }
}

} // namespace
