/*
 * Passes the shadow's colour and shift to a field visitor by name.
 */
#include "platform/ui/TextShadow.h"

#include "platform/data/Field.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(TextShadow)

void TextShadow::Fields(FieldVisitor& f) {
    f("effectColor", effectColor);
    f("effectDistance", effectDistance);
}

} // namespace platform
