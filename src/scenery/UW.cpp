/*
 * Looks the material up afresh each frame and sets its offset from the total time. The offset is
 * computed, not accumulated, so it does not depend on the frame rate: 3 seconds at ScrollX 0.5
 * give 1.5.
 */
#include "scenery/UW.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

LIFESPAN_REGISTER_COMPONENT(UW)

void UW::Fields(platform::FieldVisitor& f) {
    f("ScrollX", ScrollX);
    f("ScrollY", ScrollY);
}

void UW::Start() {
    if (!TargetMaterial()) platform::Log::Warning("UW on \"" + GetSceneObject().name + "\" has no MeshRenderer with a material to scroll");
}

void UW::Update() {
    const float t = platform::Time::TimeSinceStart();
    if (platform::Material* material = TargetMaterial()) material->SetMainTextureOffset({t * ScrollX, t * ScrollY});
}

platform::Material* UW::TargetMaterial() const {
    const auto* renderer = GetComponent<platform::MeshRenderer>();
    return renderer ? renderer->material.Get() : nullptr;
}
