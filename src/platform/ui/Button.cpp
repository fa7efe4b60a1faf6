#include "platform/ui/Button.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(Button)

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace platform
