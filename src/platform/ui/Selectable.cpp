/*
 * Decides whether a control can be used, and gives clicks a default that does nothing.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(Selectable)

void Selectable::Fields(FieldVisitor& f) {
    f("interactable", interactable);
    f("targetGraphic", targetGraphic);
}

bool Selectable::IsInteractable() const {
    // The control's own state is tested first, which spares the CanvasGroup lookup when it already
    // fails.
    return interactable && IsActiveAndEnabled() && CanvasGroup::Composed(GetSceneObject()).interactable;
}

void Selectable::OnPointerClick(const PointerEventData&) {}

} // namespace platform
