/*
 * Exposes the list of view templates to the field visitor as "uiViews".
 */
#include "modules/ui/UIViewSettings.h"

#include "platform/data/Field.h"

namespace KorvelModules::UI {

LIFESPAN_REGISTER_ASSET(UIViewSettings)

void UIViewSettings::Fields(platform::FieldVisitor& f) { f("uiViews", uiViews); }

} // namespace KorvelModules::UI
