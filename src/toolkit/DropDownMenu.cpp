/*
 * Folds and unfolds a panel along one axis while a button turns with it. Start takes the panel's
 * laid-out size as the open size and snaps it shut; toggling or collapsing afterwards only sets
 * the target size, target angle and isAnimating, and Update moves the panel towards the target
 * frame by frame until it lands. Update can also fold an open menu when a new touch begins
 * elsewhere. Start has to run before the menu is opened or folded, since it derives both sizes.
 */
#include "toolkit/DropDownMenu.h"

#include "platform/core/Log.h"
#include "platform/core/MethodVisitor.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/data/Field.h"
#include "platform/input/Input.h"
#include "platform/math/Curve.h"
#include "platform/ui/EventSystem.h"
#include "toolkit/AnimationHelper.h"

#include <cmath>

LIFESPAN_REGISTER_COMPONENT(DropDownMenu)

using platform::Vector2;

namespace {

// Lands exactly on `target` when it is nearer than `maxStep`.
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    const Vector2 delta = target - current;
    const float distance = std::sqrt(delta.SqrMagnitude());
    if (distance <= maxStep || distance == 0) return target;
    // From (200, 0) towards (200, 300) with maxStep 30 the factor is 0.1, giving (200, 30).
    return current + delta * (maxStep / distance);
}

} // namespace

void DropDownMenu::Fields(platform::FieldVisitor& f) {
    f("settingsButton", settingsButton);
    f("dropDownRectTransform", dropDownRectTransform);
    f("autoCollapseOnScreenPress", autoCollapseOnScreenPress);
    f("openVertical", openVertical);
    f("collapseTime", collapseTime);
}

void DropDownMenu::Methods(platform::MethodVisitor& m) {
    m("openCollapseMenu", [this] { openCollapseMenu(); });
    m("collapseMenu", [this] { collapseMenu(); });
    m("setCollapsed", [this] { setCollapsed(); });
}

void DropDownMenu::Start() {
    if (!settingsButton || !dropDownRectTransform) {
        platform::Log::Warning("DropDownMenu on \"" + GetSceneObject().name +
                               "\" needs settingsButton and dropDownRectTransform set; it stays as it is");
        SetEnabled(false);
        return;
    }
    const Vector2 size = dropDownRectTransform->Size();
    // A 200 by 300 panel folds to (200, 0) when openVertical is set and to (0, 300) otherwise.
    collapsedSize = openVertical ? Vector2{size.x, 0} : Vector2{0, size.y};
    openSize = size;
    setCollapsed();
}

void DropDownMenu::setCollapsed() {
    optionsMenuCollapsed = true;
    dropDownRectTransform->SetSize(collapsedSize);
    // Reading the size back makes the target equal to the current size, so a resize still running
    // ends on its next step.
    targetSize = dropDownRectTransform->Size();
    targetRotation = collapsedRotation;
    settingsButton->GetTransform().SetEulerAngles({0, 0, targetRotation});
}

// Called in mid-movement it reverses from the size reached so far, because each step starts from
// the panel's actual size.
void DropDownMenu::openCollapseMenu() {
    optionsMenuCollapsed = !optionsMenuCollapsed;
    targetSize = optionsMenuCollapsed ? collapsedSize : openSize;
    targetRotation = optionsMenuCollapsed ? collapsedRotation : openRotation;
    isAnimating = true;
}

void DropDownMenu::collapseMenu() {
    if (optionsMenuCollapsed) return;
    SetFoldedTargets();
}

void DropDownMenu::SetFoldedTargets() {
    optionsMenuCollapsed = true;
    targetSize = collapsedSize;
    targetRotation = collapsedRotation;
    isAnimating = true;
}

void DropDownMenu::Update() {
    if (isAnimating) AnimationStep();
    if (autoCollapseOnScreenPress && !optionsMenuCollapsed) FoldOnTouchOutside();
}

void DropDownMenu::AnimationStep() {
    const Vector2 size = dropDownRectTransform->Size();
    // collapseTime acts as a speed in size units per second: 600 with a frame of 0.02 s allows 12
    // units, so a larger panel takes longer.
    const Vector2 next = MoveTowards(size, targetSize, collapseTime * platform::Time::DeltaTime());
    dropDownRectTransform->SetSize(next);
    // The step that lands starts a turn too, so the gear can still be moving after the panel has
    // settled.
    StartRoutine(RotateGear());
    if ((next - targetSize).SqrMagnitude() < 1e-10f) isAnimating = false;
}

void DropDownMenu::FoldOnTouchOutside() {
    for (int i = 0; i < platform::Input::TouchCount(); ++i) {
        const platform::Touch touch = platform::Input::GetTouch(i);
        if (touch.phase != platform::TouchPhase::Began) continue;
        // An earlier touch in this loop may already have folded the menu, hence the repeated
        // collapsed test.
        if (optionsMenuCollapsed || TouchKeepsOpen(touch.fingerId)) continue;
        SetFoldedTargets();
    }
}

// The tag is checked on the selected object, not on what lies under the finger; a touch over no UI
// element folds the menu whatever is selected.
bool DropDownMenu::TouchKeepsOpen(int fingerId) const {
    const platform::SceneObject* selected = platform::EventSystem::CurrentSelectedGameObject();
    return platform::EventSystem::IsPointerOverGameObject(fingerId) && selected && selected->tag == TAG;
}

// One starts in every animating frame; the last one started decides where the gear settles.
platform::Routine DropDownMenu::RotateGear() {
    platform::Transform& gear = settingsButton->GetTransform();
    co_await AnimationHelper::AnimateLocalEulerAngles(GEAR_SECONDS, &gear, gear.EulerAngles(),
                                                      platform::Vector3{0, 0, targetRotation},
                                                      platform::Curve::EaseInOut());
}
