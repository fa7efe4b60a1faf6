#pragma once
// A UI control that takes part in selection and receives pointer clicks. The EventSystem delivers
// a click to the nearest Selectable on (or above) the image that was pressed and released, and
// makes the pressed control the selected object. Controls derive from it and override
// OnPointerClick; Button is the plain one.
//
// A control is interactable while its own flag is set, it is active and enabled, and every
// CanvasGroup above it is interactable; a control that is not still catches the press (it blocks
// what is under it) but receives no click and does not become selected.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class Selectable : public Behaviour {
    LIFESPAN_TYPE(Selectable)
public:
    bool interactable = true;
    Ref<Image> targetGraphic;  // the image that shows the control

    bool IsInteractable() const;
    // From the EventSystem at frame step 1, when a press and a release on it make a click.
    virtual void OnPointerClick(const PointerEventData& eventData);

    void Fields(FieldVisitor& f) override;
};

} // namespace platform
