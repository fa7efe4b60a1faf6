/*
 * Passes the mask's one setting to a field visitor by name.
 */
#include "platform/ui/Mask.h"

#include "platform/data/Field.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(Mask)

void Mask::Fields(FieldVisitor& f) { f("showMaskGraphic", showMaskGraphic); }

} // namespace platform
