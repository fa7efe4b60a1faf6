/*
 * Finds UI objects by name and clicks them through the engine's scripted input. ClickUi resolves
 * the name, requires a RectTransform and passes the centre of its screen rectangle to ClickAt,
 * which scripts the click and steps the world. UiElement builds objects that can be clicked this
 * way.
 */
#include "support/UiClick.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace testing_support {

platform::SceneObject* FindObject(TestWorld& world, std::string_view name) {
    platform::Runtime& runtime = world.engine.runtime;
    if (platform::SceneObject* found = runtime.ActiveScene().Find(name)) return found;
    return runtime.PersistentScene().Find(name);
}

::testing::AssertionResult ClickUi(TestWorld& world, std::string_view name) {
    platform::SceneObject* object = FindObject(world, name);
    if (!object) return ::testing::AssertionFailure() << "no object named \"" << std::string(name) << "\" to click";
    const auto* rect = object->GetComponent<platform::RectTransform>();
    if (!rect) return ::testing::AssertionFailure() << "\"" << std::string(name) << "\" has no RectTransform to click";
    ClickAt(world, rect->ScreenRect().center());
    return ::testing::AssertionSuccess();
}

platform::SceneObject* UiElement(const std::string& name, platform::SceneObject& parent, platform::Vector2 size,
                                 platform::Vector2 position) {
    platform::SceneObject& object = platform::SceneObject::Create(name);
    // Parented first, so the size and anchored position below are set with the parent already in
    // place.
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    auto* rect = object.AddComponent<platform::RectTransform>();
    rect->SetSize(size);
    rect->SetAnchoredPosition(position);
    return &object;
}

// Nothing here checks what lies under the point; a miss still advances the world by two frames.
void ClickAt(TestWorld& world, platform::Vector2 point) {
    world.engine.script.Click(point);
    world.Step(2);
}

} // namespace testing_support
