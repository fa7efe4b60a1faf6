/*
 * Passes the outline's colour and width to a field visitor by name.
 */
#include "platform/ui/TextOutline.h"

#include "platform/data/Field.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(TextOutline)

void TextOutline::Fields(FieldVisitor& f) {
    f("effectColor", effectColor);
    f("effectDistance", effectDistance);
}

} // namespace platform
