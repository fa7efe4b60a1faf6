/*
 * Passes the corner radius to a field visitor by name, unclamped.
 */
#include "platform/ui/RoundedCorners.h"

#include "platform/data/Field.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(RoundedCorners)

void RoundedCorners::Fields(FieldVisitor& f) { f("radius", radius); }

} // namespace platform
