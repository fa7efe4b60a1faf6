/*
 * Offers four start-up flags to a FieldVisitor by name, and on Awake passes a parentless scene
 * object to DontDestroyOnLoad. The token, log level and environment are not among the visited
 * fields.
 */
#include "platform/services/AttributionClientObject.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(AttributionClientObject)

void AttributionClientObject::Fields(FieldVisitor& f) {
    f("startManually", startManually);
    f("eventBuffering", eventBuffering);
    f("sendInBackground", sendInBackground);
    f("launchDeferredDeeplink", launchDeferredDeeplink);
}

void AttributionClientObject::Awake() {
    if (!GetSceneObject().Parent()) DontDestroyOnLoad(GetSceneObject());
}

} // namespace platform
