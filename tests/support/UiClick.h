#pragma once
// Clicks a UI object by name through the scripted input, as a player would: a press and a
// release at the centre of its rectangle on the screen, then the two frames in which they land
// (the press in the first, the release and the click in the second). The world's runtime must
// have the UI installed (platform::InstallUi).
//
//   ASSERT_TRUE(testing_support::ClickUi(world, "PlayButton"));
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testing_support {

// The first object of that name in the active scene, else in the persistent one; nullptr if none.
platform::SceneObject* FindObject(TestWorld& world, std::string_view name);

// Fails (and clicks nothing) when no such object exists or it has no RectTransform.
::testing::AssertionResult ClickUi(TestWorld& world, std::string_view name);

// A new object under `parent` with a RectTransform of that size at that anchored position.
platform::SceneObject* UiElement(const std::string& name, platform::SceneObject& parent, platform::Vector2 size,
                                 platform::Vector2 position);

// Presses at `point` (screen pixels) in the next frame and releases there in the frame after,
// stepping both frames.
void ClickAt(TestWorld& world, platform::Vector2 point);

} // namespace testing_support
