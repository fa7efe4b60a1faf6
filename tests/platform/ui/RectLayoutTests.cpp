// Where rectangles land: anchors, pivots and offsets inside a parent, nesting down from a canvas
// whose root fills it, local scale about the pivot, and camera canvases in their viewport.
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using ui_test::RectNear;
using ui_test::RectSpec;

// One placement. The shape's fields come in the order anchor minimum, anchor maximum, pivot,
// anchored position, size delta.
struct LayoutCase {
    const char* name;
    RectSpec shape;
    Rect expected;  // inside a parent of (0, 0, 1000, 500)
};

// The size is the span between the anchors plus the size delta. The pivot point is the same
// fraction of the way across the anchor span, moved by the anchored position, and the corner lies
// pivot times size back from it. For the bar stretched across, the size is 1000 - 100 = 900 by 80,
// the pivot point is (500, 250 + 30), and the corner is (500 - 450, 280) = (50, 280).
const LayoutCase LAYOUT_CASES[] = {
    {"centred point anchors", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {450, 225, 100, 50}},
    {"lower-left corner, pivot at the corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {10, 20, 100, 50}},
    {"upper-right corner, pivot at the corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}}, {890, 430, 100, 50}},
    {"stretched with a margin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}}, {20, 10, 960, 480}},
    {"stretched across, pivot at the bottom", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 30}, {-100, 80}}, {50, 280, 900, 80}},
    {"stretched and shifted", {{0, 0}, {1, 1}, {0, 1}, {5, -5}, {0, 0}}, {5, -5, 1000, 500}},
    {"pivot off-centre moves the rectangle", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1}, {0, 0}, {40, 60}}, {490, 190, 40, 60}},
};

TEST(RectLayout, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    for (const LayoutCase& c : LAYOUT_CASES) {
        // A bare RectTransform with no object, canvas or world is enough here, because Layout
        // works from the parent rectangle passed to it.
        RectTransform rect;
        rect.SetAnchorMin(c.shape.anchorMin);
        rect.SetAnchorMax(c.shape.anchorMax);
        rect.SetPivot(c.shape.pivot);
        rect.SetAnchoredPosition(c.shape.anchoredPosition);
        rect.SetSizeDelta(c.shape.sizeDelta);
        EXPECT_TRUE(RectNear(rect.Layout({0, 0, 1000, 500}), c.expected)) << c.name;
        // The same parent size at another origin must shift the result by exactly that origin,
        // which shows that the anchors are fractions of the parent's size and not of its
        // coordinates.
        const Rect shifted = rect.Layout({100, 200, 1000, 500});
        EXPECT_TRUE(RectNear(shifted, {c.expected.x + 100, c.expected.y + 200, c.expected.width, c.expected.height})) << c.name;
    }
}

// The pivot is off-centre on purpose: resizing from one corner then has to change the anchored
// position as well as the size delta, or the opposite corner would drift. The rectangle starts
// with its lower-left at (6, 16).
TEST(RectLayout, MovingOneCornerKeepsTheOtherInPlace) {
    RectTransform rect;
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.3f, 0.8f});
    rect.SetSizeDelta({-20, -20});
    const Rect parent{0, 0, 400, 300};
    const Rect before = rect.Layout(parent);
    // The offset is measured from the upper-right anchor, here the parent's corner (400, 300), so
    // the corner lands at (350, 240) while (6, 16) stays.
    rect.SetOffsetMax({-50, -60});
    Rect after = rect.Layout(parent);
    EXPECT_FLOAT_EQ(after.xMin(), before.xMin());
    EXPECT_FLOAT_EQ(after.yMin(), before.yMin());
    EXPECT_FLOAT_EQ(after.xMax(), 350);
    EXPECT_FLOAT_EQ(after.yMax(), 240);
    // The lower offset counts from the parent's origin, and this time the upper corner set before
    // must hold at (350, 240).
    rect.SetOffsetMin({30, 40});
    after = rect.Layout(parent);
    EXPECT_TRUE(RectNear(after, Rect::MinMaxRect(30, 40, 350, 240)));
}

TEST(RectLayout, ElementsNestDownFromACanvasWhoseRootFillsIt) {
    ui_test::UiWorld ui(540, 960);
    SceneObject& canvas = ui.Canvas("Canvas");
    // The root's own anchors and size are ignored: a canvas root always covers its canvas.
    canvas.GetComponent<RectTransform>()->SetSizeDelta({10, 10});
    // The panel hangs from the top edge: 540 - 40 = 500 wide and 300 high, its top at 960 - 100 =
    // 860 and so its bottom at 560.
    SceneObject& panel = ui.Element(canvas, "Panel", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {-40, 300}});
    // This object is made directly because Element would give it a RectTransform, and the case
    // needs a link in the chain without one.
    SceneObject& plain = SceneObject::Create("Plain");
    plain.GetTransform().SetParent(&panel.GetTransform(), false);
    // The label resolves against the panel through the plain object: (20 + 10, 560 + 10), and 500
    // - 20 = 480 wide.
    SceneObject& label = ui.Element(plain, "Label", {{0, 0}, {1, 0}, {0, 0}, {10, 10}, {-20, 50}});

    EXPECT_TRUE(RectNear(canvas.GetComponent<RectTransform>()->CanvasRect(), {0, 0, 540, 960}));
    EXPECT_TRUE(RectNear(panel.GetComponent<RectTransform>()->CanvasRect(), {20, 560, 500, 300}));
    // An object without a rectangle passes its parent's on.
    EXPECT_TRUE(RectNear(RectTransform::Place(plain).rect, {20, 560, 500, 300}));
    EXPECT_TRUE(RectNear(label.GetComponent<RectTransform>()->CanvasRect(), {30, 570, 480, 50}));
    EXPECT_TRUE(RectNear(label.GetComponent<RectTransform>()->ScreenRect(), {30, 570, 480, 50}));
}

TEST(RectLayout, TheLocalPositionMovesAnElementAndItsChildrenFromTheirAnchoredPlace) {
    ui_test::UiWorld ui(540, 960);
    SceneObject& canvas = ui.Canvas("Canvas");
    SceneObject& hand = ui.Element(canvas, "Hand", ui_test::At({100, 200, 50, 50}));
    SceneObject& finger = ui.Element(hand, "Finger", ui_test::At({10, 10, 20, 20}));
    // The local position is added on top of the anchored place, and the child follows. The depth
    // of 5 has no effect on the rectangle.
    hand.GetTransform().SetLocalPosition({30, -40, 5});
    EXPECT_TRUE(RectNear(hand.GetComponent<RectTransform>()->CanvasRect(), {130, 160, 50, 50}));
    EXPECT_TRUE(RectNear(finger.GetComponent<RectTransform>()->ScreenRect(), {140, 170, 20, 20}));
    EXPECT_EQ(hand.GetComponent<RectTransform>()->AnchoredPosition(), (Vector2{100, 200})) << "the anchored place stays";
}

// Two scales are kept apart here. The canvas factor of 2 turns 1080 x 1920 pixels into 540 x 960
// units, while local scales act only on the way to the screen. CanvasRect therefore stays the same
// when the panel is scaled, and ScreenRect does not.
TEST(RectLayout, ScaleFactorAndLocalScaleMapCanvasUnitsToPixels) {
    ui_test::UiWorld ui(1080, 1920);
    SceneObject& canvas = ui.Canvas("Canvas");
    canvas.AddComponent<CanvasScaler>()->scaleFactor = 2;
    SceneObject& panel = ui.Element(canvas, "Panel", ui_test::At({100, 100, 200, 100}));
    SceneObject& child = ui.Element(panel, "Child", ui_test::At({50, 0, 50, 50}));
    auto* panelRect = panel.GetComponent<RectTransform>();
    auto* childRect = child.GetComponent<RectTransform>();
    EXPECT_TRUE(RectNear(canvas.GetComponent<RectTransform>()->CanvasRect(), {0, 0, 540, 960}));
    EXPECT_TRUE(RectNear(childRect->CanvasRect(), {150, 100, 50, 50}));
    EXPECT_TRUE(RectNear(childRect->ScreenRect(), {300, 200, 100, 100}));

    // The panel's pivot is its lower-left corner (100, 100): scaling it by 3 there triples the
    // child's offset from that corner, and its size, but leaves layout in canvas units alone.
    panel.GetTransform().SetLocalScale({3, 3, 1});
    EXPECT_TRUE(RectNear(childRect->CanvasRect(), {150, 100, 50, 50}));
    EXPECT_TRUE(RectNear(panelRect->ScreenRect(), {200, 200, 1200, 600}));
    // The child lies 50 units right of the panel's pivot, which is at pixel (200, 200): 200 + 50 x
    // 3 x 2 = 500 across, with a side of 50 x 6 = 300.
    EXPECT_TRUE(RectNear(childRect->ScreenRect(), {500, 200, 300, 300}));
    // The child's own scale turns about its own pivot (its centre).
    childRect->SetPivot({0.5f, 0.5f});
    // Moving the position to (75, 25) along with the pivot keeps the child's unscaled rectangle
    // where it was, so only the scale below changes the result.
    childRect->SetAnchoredPosition({75, 25});
    child.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    // The child's centre is at 200 + 75 x 6 = 650 and 200 + 25 x 6 = 350. Half of 300 gives a side
    // of 150, so the corner is (575, 275).
    EXPECT_TRUE(RectNear(childRect->ScreenRect(), {575, 275, 150, 150}));
}

// The anchors span half of 540, which gives 270 with a size delta of 0. Asking for 300 must
// therefore store 30 and not 300, and the centred pivot spreads the growth to both sides: 270 -
// 150 = 120.
TEST(RectLayout, SetSizeKeepsTheAnchorsAndChangesSizeDelta) {
    ui_test::UiWorld ui(540, 960);
    SceneObject& canvas = ui.Canvas("Canvas");
    SceneObject& bar = ui.Element(canvas, "Bar", {{0.25f, 0}, {0.75f, 0}, {0.5f, 0}, {0, 0}, {0, 40}});
    auto* rect = bar.GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rect->Size().x, 270);
    rect->SetSize({300, 80});
    EXPECT_EQ(rect->AnchorMin(), (Vector2{0.25f, 0}));
    EXPECT_EQ(rect->SizeDelta(), (Vector2{30, 80}));
    EXPECT_TRUE(RectNear(rect->CanvasRect(), {120, 0, 300, 80}));
}

TEST(RectLayout, ACameraCanvasLaysItselfOutInTheCamerasViewport) {
    ui_test::UiWorld ui(540, 960);
    SceneObject& holder = SceneObject::Create("UICamera");
    auto* camera = holder.AddComponent<Camera>();
    // The camera's rectangle is in fractions of the screen: a band 480 high that starts 240 above
    // the bottom.
    camera->SetRect({0, 0.25f, 1, 0.5f});
    SceneObject& canvasObject = ui.Canvas("Canvas");
    auto* canvas = canvasObject.GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    SceneObject& full = ui.Element(canvasObject, "Full", ui_test::Stretched());
    // The root rectangle starts at the origin of the viewport; the 240 is added only when mapping
    // to the screen, as the next check shows.
    EXPECT_TRUE(RectNear(canvas->RootRect(), {0, 0, 540, 480}));
    EXPECT_TRUE(RectNear(full.GetComponent<RectTransform>()->ScreenRect(), {0, 240, 540, 480}));
    // Without a working camera it covers the screen, like an overlay.
    camera->SetEnabled(false);
    EXPECT_TRUE(RectNear(full.GetComponent<RectTransform>()->ScreenRect(), {0, 0, 540, 960}));
}

} // namespace
