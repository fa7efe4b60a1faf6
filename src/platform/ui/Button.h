#pragma once
// A plain push button: a click on it raises onClick while it is interactable.
//
//   button->onClick += [this] { StartLevel(); };
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button final : public Selectable {
    LIFESPAN_TYPE(Button)
public:
    Event<void()> onClick;  // raised at frame step 1 of the frame the click completes

    void OnPointerClick(const PointerEventData& eventData) override;
};

} // namespace platform
