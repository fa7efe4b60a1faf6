#pragma once
// Overlap tests between world shapes (sphere–sphere, sphere–box, box–box by separating axes).
#include "platform/physics/Collider.h"

namespace platform {

bool BoundsOverlap(const WorldShape& a, const WorldShape& b);
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

} // namespace platform
