#pragma once
// The frame-stepped settings menu: the gear button's click (wired in template data to
// openCollapseMenu) unfolds or folds the container by moving its size towards the target at
// collapseTime units per second, while the gear turns to 45 degrees open or 90 folded. A touch
// that begins anywhere but on a selected object tagged "DropDownMenu" folds an open menu; mouse
// presses never do.
//
// The open size is the container's size before the first frame; the menu then folds at once.
//
// Template data: settingsButton (the gear; its transform turns), dropDownRectTransform (the
// container), autoCollapseOnScreenPress, openVertical (fold to zero height, else zero width),
// collapseTime.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

class DropDownMenu final : public platform::Behaviour {
    LIFESPAN_TYPE(DropDownMenu)
public:
    static constexpr float GEAR_SECONDS = 0.2f;
    static constexpr const char* TAG = "DropDownMenu";

    platform::Ref<platform::RectTransform> dropDownRectTransform;
    bool autoCollapseOnScreenPress = true;
    bool openVertical = true;
    float collapseTime = 2000;  // size units per second

    void openCollapseMenu();  // toggles; valid after Start
    void collapseMenu();      // folds when open
    void setCollapsed();      // folds at once, without animation

    bool IsCollapsed() const { return optionsMenuCollapsed; }
    bool IsAnimating() const { return isAnimating; }

    void Start() override;
    void Update() override;
    void Fields(platform::FieldVisitor& f) override;
    void Methods(platform::MethodVisitor& m) override;

private:
    void SetFoldedTargets();
    void AnimationStep();
    void FoldOnTouchOutside();
    bool TouchKeepsOpen(int fingerId) const;
    platform::Routine RotateGear();

    platform::Ref<platform::Button> settingsButton;
    platform::Vector2 collapsedSize;
    platform::Vector2 openSize;
    float collapsedRotation = 90;  // degrees about the screen axis
    float openRotation = 45;       // degrees
    bool optionsMenuCollapsed = true;
    platform::Vector2 targetSize;
    float targetRotation = 0;
    bool isAnimating = false;
};
