/*
 * Forwards to the owning object, whose full type the header does not include.
 */
#include "platform/core/Component.h"

#include "platform/core/SceneObject.h"

namespace platform {

Transform& Component::GetTransform() const { return owner->GetTransform(); }

} // namespace platform
