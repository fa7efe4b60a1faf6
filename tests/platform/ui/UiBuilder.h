#pragma once
// Builds live UI trees in code for the UI tests: a test world with the UI installed on a fixed
// screen, canvases, and elements with a rectangle, an image or a button.
#include "platform/core/SceneObject.h"
#include "platform/math/Rect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace ui_test {

struct RectSpec {
    platform::Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    platform::Vector2 anchoredPosition{0, 0}, sizeDelta{100, 100};
};

// A rectangle at `rect` (canvas units) inside its parent, anchored at the parent's lower-left.
RectSpec At(platform::Rect rect);
RectSpec Stretched();  // fills the parent

class UiWorld {
public:
    explicit UiWorld(int screenWidth = 540, int screenHeight = 960);

    platform::SceneObject& Canvas(const std::string& name, int sortingOrder = 0);
    platform::SceneObject& Element(platform::SceneObject& parent, const std::string& name, const RectSpec& shape);
    // An element with an Image that takes hits.
    platform::SceneObject& Panel(platform::SceneObject& parent, const std::string& name, const RectSpec& shape);
    // A panel with a Button that counts its clicks into `clicks`.
    platform::Button& CountingButton(platform::SceneObject& parent, const std::string& name, const RectSpec& shape, int& clicks);

    void Step(int frames = 1) { world.Step(frames); }
    void Click(platform::Vector2 point);  // press next frame, release the frame after; steps both

    testing_support::TestWorld world;
};

::testing::AssertionResult RectNear(platform::Rect actual, platform::Rect expected, float tolerance = 1e-3f);

} // namespace ui_test
