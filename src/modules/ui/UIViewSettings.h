#pragma once
// The catalogue of view templates, loaded as the data asset "UIViewSettings"
// (data/assets/UIViewSettings.json). Each entry names a template whose root carries one concrete
// UIView class, at most once per class; empty entries (null) are skipped. To add a screen, make
// its template in data/templates and add "@TemplateName" to uiViews.
#include "modules/ui/UIView.h"
#include "platform/core/Asset.h"
#include "platform/core/Ref.h"

#include <vector>

namespace KorvelModules::UI {

class UIViewSettings final : public platform::Asset {
    LIFESPAN_TYPE(UIViewSettings)
public:
    std::vector<platform::Ref<UIView>> uiViews;

    void Fields(platform::FieldVisitor& f) override;
};

} // namespace KorvelModules::UI
