/*
 * Gives every non-null button in the two lists a constant answer to whether it can be pressed, at
 * Start; a button in both lists is initialised twice, with the refusing answer last.
 */
#include "modules/ui/FixtureView.h"

#include "platform/data/Field.h"
#include "toolkit/KorvelButton.h"

namespace KorvelModules::UI {

LIFESPAN_REGISTER_COMPONENT(FixtureView)

void FixtureView::Fields(platform::FieldVisitor& f) {
    f("pressableButtons", pressableButtons);
    f("refusedButtons", refusedButtons);
}

void FixtureView::Start() {
    for (const platform::Ref<KorvelButton>& button : pressableButtons) {
        if (button) button->Initialize(nullptr, [] { return true; });
    }
    for (const platform::Ref<KorvelButton>& button : refusedButtons) {
        if (button) button->Initialize(nullptr, [] { return false; });
    }
}

} // namespace KorvelModules::UI
