/*
 * Picks the light in use by scanning the shared instance list afresh on each call, so creation
 * order decides between several candidates.
 */
#include "platform/render/Light.h"

#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(Light)

Vector3 Light::Direction() const { return GetTransform().Forward().Normalized(); }

Light* Light::Main() {
    for (Light* light : InstanceList<Light>::All()) {
        // The list also holds lights of templates, hence the test for a live scene.
        if (light->GetSceneObject().IsLive() && light->IsActiveAndEnabled()) return light;
    }
    return nullptr;
}

void Light::Fields(FieldVisitor& f) {
    f("color", color);
    f("intensity", intensity);
}

} // namespace platform
