#pragma once
// A plain push button: a click on it raises onClick while it is interactable.
//
//   button->onClick += [this] { StartLevel(); };
//
// Scene data can wire a click too: "onClick": [ { "target": "#menu", "method": "openCollapseMenu" } ]
// names a component and one of the calls it lists in Methods(). The data calls run first, in
// order, then the code listeners. A call that names no target or no such method is dropped with
// one warning when the button wakes.
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <vector>

namespace platform {

struct ClickCall {
    Ref<Component> target;
    std::string method;

    void Fields(FieldVisitor& f);
};

class Button final : public Selectable {
    LIFESPAN_TYPE(Button)
public:
    Event<void()> onClick;  // raised at frame step 1 of the frame the click completes
    std::vector<ClickCall> clickCalls;  // "onClick" in data

    void Awake() override;
    void OnPointerClick(const PointerEventData& eventData) override;
    void Fields(FieldVisitor& f) override;

private:
    bool IsCallable(const ClickCall& call) const;
};

} // namespace platform
