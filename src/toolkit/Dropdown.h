#pragma once
// The gear settings control: a click on the gear unfolds the container of option controls below
// it and turns the gear from 90 to 45 degrees; a second click, or a primary press anywhere that
// is not a selected object tagged "Dropdown", folds it back. Both moves are 0.2 s eased tweens.
//
// The open size is measured once at start: the container's content-size fitter sizes it to its
// grid's content during the first frame while its image is transparent; at the end of that frame
// the size is taken, the fitter is switched off and the container folds to zero height. From then
// on only this control sets the container's size.
//
// Template data: dropdownRectTransform (the container, with a GridLayoutGroup, a
// ContentSizeFitter and an Image on its object) and dropdownIconRectTransform (the gear). The
// dropdown, its option controls and anything else a press may select without folding it carry
// the tag "Dropdown".
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace KorvelModules::UI {

class Dropdown final : public platform::Selectable {
    LIFESPAN_TYPE(Dropdown)
public:
    static constexpr float ANIMATION_SECONDS = 0.2f;
    static constexpr const char* TAG = "Dropdown";

    void OnPointerClick(const platform::PointerEventData& eventData) override;  // from the EventSystem
    platform::Event<void()> OnClick;  // each click on the gear, after it has turned the menu
    void CollapseMenu();  // folds when open; valid once measured

    bool IsCollapsed() const { return optionsMenuCollapsed; }
    platform::Vector2 OpenSize() const { return openSize; }            // canvas units, zero until measured
    platform::Vector2 CollapsedSize() const { return collapsedSize; }  // canvas units

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(platform::FieldVisitor& f) override;

private:
    void Initialize();
    platform::Routine InitializeCr();
    void ToggleOpenCollapseDropdown();
    void SetTargets();
    void StartAnimations();
    platform::Routine AnimateDropDown();
    platform::Routine RotateGear();
    void SetOpenDirection();
    bool PressKeepsOpen() const;

    platform::Ref<platform::RectTransform> dropdownRectTransform;
    platform::Ref<platform::RectTransform> dropdownIconRectTransform;
    platform::Ref<platform::GridLayoutGroup> gridLayoutGroup;
    platform::Ref<platform::ContentSizeFitter> contentSizeFitter;
    platform::Ref<platform::Image> contentMaskImage;
    bool autoCollapseOnScreenPress = true;
    platform::Vector2 collapsedSize;
    platform::Vector2 openSize;
    float collapsedRotation = 90;  // degrees about the screen axis
    float openRotation = 45;       // degrees
    bool optionsMenuCollapsed = true;
    platform::Vector2 targetSize;
    float targetRotation = 0;
};

} // namespace KorvelModules::UI
