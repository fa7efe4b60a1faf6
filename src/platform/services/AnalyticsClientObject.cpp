/*
 * On Awake, passes its scene object to DontDestroyOnLoad, but only when that object has no parent.
 */
#include "platform/services/AnalyticsClientObject.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(AnalyticsClientObject)

void AnalyticsClientObject::Awake() {
    if (!GetSceneObject().Parent()) DontDestroyOnLoad(GetSceneObject());
}

} // namespace platform
