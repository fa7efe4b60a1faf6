/*
 * Runs a pull-down container that opens and folds by tweening its size while an icon turns with
 * it. Awake gathers the container's components, Start checks them, and a routine then measures the
 * laid-out container once to get the open and folded sizes. Clicks and outside presses change one
 * flag, optionsMenuCollapsed, from which the target size and angle are derived before the two
 * tweens start.
 */
#include "toolkit/Dropdown.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/input/Input.h"
#include "platform/math/Curve.h"
#include "platform/ui/EventSystem.h"
#include "toolkit/AnimationHelper.h"

namespace KorvelModules::UI {

LIFESPAN_REGISTER_COMPONENT(Dropdown)

using platform::Vector2;
using platform::Vector3;

// The grid, size fitter and image are not listed here; Awake looks them up on the container.
void Dropdown::Fields(platform::FieldVisitor& f) {
    Selectable::Fields(f);
    f("dropdownRectTransform", dropdownRectTransform);
    f("dropdownIconRectTransform", dropdownIconRectTransform);
}

void Dropdown::Awake() {
    Selectable::Awake();
    if (!dropdownRectTransform) return;
    // A reference that is already set is kept; only an empty one is looked up.
    if (!gridLayoutGroup) gridLayoutGroup = dropdownRectTransform->GetComponent<platform::GridLayoutGroup>();
    if (!contentSizeFitter) contentSizeFitter = dropdownRectTransform->GetComponent<platform::ContentSizeFitter>();
    if (!contentMaskImage) contentMaskImage = dropdownRectTransform->GetComponent<platform::Image>();
}

void Dropdown::Start() {
    Selectable::Start();
    if (!dropdownRectTransform || !dropdownIconRectTransform || !gridLayoutGroup || !contentSizeFitter ||
        !contentMaskImage) {
        platform::Log::Warning("Dropdown on \"" + GetSceneObject().name +
                               "\" needs its container (with a grid, a size fitter and an image) and its gear set; it stays as it is");
        SetEnabled(false);
        // Returning here keeps Initialize from dereferencing a missing reference.
        return;
    }
    Initialize();
}

void Dropdown::Initialize() { StartRoutine(InitializeCr()); }

// The container shows through nothing while the first frame lays it out at its content size.
platform::Routine Dropdown::InitializeCr() {
    const platform::Color maskColor = contentMaskImage->GetColor();
    contentMaskImage->SetColor({0, 0, 0, 0});
    co_await platform::Wait::EndOfFrame();
    // Read only after the wait, once layout has given the container its content size. A measured
    // 160 by 240 gives a folded size of 160 by 0 and an open size of 160 by 240.
    const Vector2 measured = dropdownRectTransform->Size();
    collapsedSize = {measured.x, 0};
    openSize = measured;
    // Must be off before the size is set below, or the fitter would go on imposing the content
    // size over the folded one and over the tweens.
    contentSizeFitter->SetEnabled(false);
    contentMaskImage->SetColor(maskColor);
    optionsMenuCollapsed = true;
    dropdownRectTransform->SetSize(collapsedSize);
    targetSize = dropdownRectTransform->Size();
    targetRotation = collapsedRotation;
    dropdownIconRectTransform->GetTransform().SetEulerAngles({0, 0, collapsedRotation});
    SetOpenDirection();
}

void Dropdown::SetOpenDirection() {
    gridLayoutGroup->startAxis = platform::GridAxis::Vertical;
    gridLayoutGroup->childAlignment = platform::TextAnchor::UpperCenter;
    gridLayoutGroup->constraint = platform::GridConstraint::FixedColumnCount;
    gridLayoutGroup->constraintCount = 1;
    contentSizeFitter->horizontalFit = platform::FitMode::MinSize;
    contentSizeFitter->verticalFit = platform::FitMode::PreferredSize;
    dropdownRectTransform->SetPivot({0.5f, 1});
    dropdownRectTransform->SetAnchorMin({0.5f, 0});
    dropdownRectTransform->SetAnchorMax({0.5f, 0});
}

void Dropdown::OnPointerClick(const platform::PointerEventData&) {
    // The flag flips before OnClick is invoked, so listeners already see the new state.
    ToggleOpenCollapseDropdown();
    OnClick.Invoke();
}

void Dropdown::ToggleOpenCollapseDropdown() {
    optionsMenuCollapsed = !optionsMenuCollapsed;
    StartAnimations();
}

void Dropdown::CollapseMenu() {
    // Repeated calls on a folded menu start no further tweens.
    if (optionsMenuCollapsed) return;
    optionsMenuCollapsed = true;
    StartAnimations();
}

void Dropdown::SetTargets() {
    targetSize = optionsMenuCollapsed ? collapsedSize : openSize;
    targetRotation = optionsMenuCollapsed ? collapsedRotation : openRotation;
}

// Earlier tweens are left to run out; the newest one starts last each frame, so it lands last.
void Dropdown::StartAnimations() {
    // Comes before the routines start, since each reads its target from the shared fields.
    SetTargets();
    StartRoutine(RotateGear());
    StartRoutine(AnimateDropDown());
}

platform::Routine Dropdown::AnimateDropDown() {
    // Starts from the current size, so reversing midway does not jump: folding at height 100 runs
    // from 100 to 0, still over the full ANIMATION_SECONDS.
    co_await AnimationHelper::AnimateSizeDelta(ANIMATION_SECONDS, dropdownRectTransform.Get(),
                                               dropdownRectTransform->SizeDelta(), targetSize,
                                               platform::Curve::EaseInOut());
}

platform::Routine Dropdown::RotateGear() {
    platform::Transform& gear = dropdownIconRectTransform->GetTransform();
    co_await AnimationHelper::AnimateLocalEulerAngles(ANIMATION_SECONDS, &gear, gear.EulerAngles(),
                                                      Vector3{0, 0, targetRotation}, platform::Curve::EaseInOut());
}

void Dropdown::Update() {
    if (!autoCollapseOnScreenPress || optionsMenuCollapsed) return;
    if (platform::Input::GetMouseButtonDown(0) && !PressKeepsOpen()) CollapseMenu();
}

bool Dropdown::PressKeepsOpen() const {
    const platform::SceneObject* selected = platform::EventSystem::CurrentSelectedGameObject();
    // With nothing selected the result is false, so the press folds the menu; the null test must
    // precede the tag read.
    return platform::EventSystem::IsPointerOverGameObject() && selected && selected->tag == TAG;
}

} // namespace KorvelModules::UI
