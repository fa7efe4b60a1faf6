#pragma once
// A view made entirely of template data, for tests and for looking at the UI's parts on a real
// screen: it only sets up the press buttons it lists, before their first frame, the ones in
// pressableButtons as always pressable and the ones in refusedButtons as never pressable, so
// that both looks of the animated button show at once (data/templates/FixtureView.json).
#include "modules/ui/UIView.h"
#include "platform/core/Ref.h"

#include <vector>

class KorvelButton;

namespace KorvelModules::UI {

class FixtureView final : public UIView {
    LIFESPAN_TYPE(FixtureView)
public:
    std::vector<platform::Ref<KorvelButton>> pressableButtons;
    std::vector<platform::Ref<KorvelButton>> refusedButtons;

    void Start() override;
    void Fields(platform::FieldVisitor& f) override;
};

} // namespace KorvelModules::UI
