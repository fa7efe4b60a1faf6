/*
 * Picks the settings in force and merges them with the main light into the FrameLighting that the
 * renderer passes to its cameras.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/render/Light.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(RenderSettings)

const RenderSettings* RenderSettings::Current() {
    for (const RenderSettings* settings : InstanceList<RenderSettings>::All()) {
        const SceneObject& object = settings->GetSceneObject();
        // Inactive or non-live entries are passed over, so a later one can still win.
        if (object.IsLive() && object.ActiveInHierarchy()) return settings;
    }
    return nullptr;
}

FrameLighting RenderSettings::Gather() {
    FrameLighting lighting;
    if (const RenderSettings* settings = Current()) {
        lighting.ambientColor = settings->ambientColor;
        lighting.skyColor = settings->skyColor;
        lighting.rimStrength = settings->rimStrength;
    }
    // Without a main light the FrameLighting default stays: black, so only ambient, sky and rim
    // light remain.
    if (const Light* light = Light::Main()) {
        lighting.lightDirection = light->Direction();
        lighting.lightColor = light->color * light->intensity;
        // Intensity is meant for the colour channels; alpha is set to 1 whatever the product gave.
        lighting.lightColor.a = 1;
    }
    return lighting;
}

void RenderSettings::Fields(FieldVisitor& f) {
    f("ambientColor", ambientColor);
    f("skyColor", skyColor);
    f("rimStrength", rimStrength);
}

} // namespace platform
