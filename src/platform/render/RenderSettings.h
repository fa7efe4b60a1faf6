#pragma once
// The soft light around a scene: ambient light from below and the sides, sky light from above,
// and a faint rim of sky light on silhouettes. A scene holds at most one (the renderer takes the
// first on an active object of a live scene); without one the FrameLighting defaults apply.
// The directional light itself is a Light component.
//
//   { "type": "RenderSettings", "ambientColor": "#6B6E7A", "skyColor": "#A8B8D0" }
#include "platform/core/Component.h"
#include "platform/render/InstanceList.h"
#include "platform/render/RenderDevice.h"

#include <vector>

namespace platform {

class RenderSettings final : public Component {
    LIFESPAN_TYPE(RenderSettings)
public:
    Color ambientColor = FrameLighting{}.ambientColor;  // reaches every surface; all of it facing down
    Color skyColor = FrameLighting{}.skyColor;          // what surfaces facing up receive
    float rimStrength = FrameLighting{}.rimStrength;    // 0..1, sky light on edges seen side-on

    static const RenderSettings* Current();  // nullptr when no live scene has one
    // The light of a frame: these settings (or the defaults) with the main Light, if any.
    static FrameLighting Gather();

    void Fields(FieldVisitor& f) override;

private:
    InstanceList<RenderSettings>::Entry listed{this};
};

} // namespace platform
