/*
 * Implements the helpers that the UI tests build their scenes with. A UiWorld fixes the screen
 * size and installs the UI in its test world; canvases, elements, panels and buttons are then
 * stacked on one another, each building on the simpler one. Shapes come from At or Stretched, and
 * RectNear compares the rectangles that result.
 */
#include "platform/ui/UiBuilder.h"

#include "platform/render/Screen.h"
#include "platform/ui/UiFrame.h"
#include "support/UiClick.h"

#include <cmath>

namespace ui_test {

using platform::Rect;
using platform::SceneObject;

// With anchors and pivot all at the lower-left, the anchored position is the corner itself and the
// size delta is the full size.
RectSpec At(Rect rect) { return {{0, 0}, {0, 0}, {0, 0}, rect.position(), rect.size()}; }

// The anchors span the whole parent, so a size delta of zero means exactly the parent's size.
RectSpec Stretched() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

UiWorld::UiWorld(int screenWidth, int screenHeight) {
    platform::Screen::SetSize(screenWidth, screenHeight);
    platform::InstallUi(world.engine.runtime);
}

SceneObject& UiWorld::Canvas(const std::string& name, int sortingOrder) {
    SceneObject& object = SceneObject::Create(name);
    object.layer = platform::Layers::UI;
    object.AddComponent<platform::RectTransform>();
    object.AddComponent<platform::Canvas>()->sortingOrder = sortingOrder;
    return object;
}

SceneObject& UiWorld::Element(SceneObject& parent, const std::string& name, const RectSpec& shape) {
    SceneObject& object = SceneObject::Create(name);
    object.layer = platform::Layers::UI;
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    auto* rect = object.AddComponent<platform::RectTransform>();
    rect->SetAnchorMin(shape.anchorMin);
    rect->SetAnchorMax(shape.anchorMax);
    rect->SetPivot(shape.pivot);
    rect->SetAnchoredPosition(shape.anchoredPosition);
    rect->SetSizeDelta(shape.sizeDelta);
    return object;
}

SceneObject& UiWorld::Panel(SceneObject& parent, const std::string& name, const RectSpec& shape) {
    SceneObject& object = Element(parent, name, shape);
    object.AddComponent<platform::Image>();
    return object;
}

// The handler keeps a reference to `clicks`, so the caller's counter must outlive any click on the
// button.
platform::Button& UiWorld::CountingButton(SceneObject& parent, const std::string& name, const RectSpec& shape, int& clicks) {
    auto* button = Panel(parent, name, shape).AddComponent<platform::Button>();
    button->onClick += [&clicks] { ++clicks; };
    return *button;
}

void UiWorld::Click(platform::Vector2 point) { testing_support::ClickAt(world, point); }

::testing::AssertionResult RectNear(Rect actual, Rect expected, float tolerance) {
    // Each component is checked on its own with the limit included. A NaN fails, as comparisons
    // with it are false.
    const bool near = std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
                      std::abs(actual.width - expected.width) <= tolerance && std::abs(actual.height - expected.height) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height
                                         << ") is not near (" << expected.x << ", " << expected.y << ", " << expected.width << ", "
                                         << expected.height << ")";
}

} // namespace ui_test
