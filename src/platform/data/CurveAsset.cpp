/*
 * Registers the shared curve type and lists its one field.
 */
#include "platform/data/CurveAsset.h"

#include "platform/data/Field.h"

namespace platform {

LIFESPAN_REGISTER_ASSET(CurveAsset)

void CurveAsset::Fields(FieldVisitor& f) { f("curve", curve); }

} // namespace platform
