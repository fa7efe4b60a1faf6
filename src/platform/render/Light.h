#pragma once
// The scene's directional light, like a sun: it shines along its transform's forward direction
// with a colour and an intensity. The renderer uses the first enabled light on an active object
// of a live scene; with none, surfaces get only the ambient and sky light of RenderSettings.
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/InstanceList.h"

#include <vector>

namespace platform {

class Light final : public Behaviour {
    LIFESPAN_TYPE(Light)
public:
    Color color{1.0f, 0.97f, 0.92f};  // a warm white
    float intensity = 0.7f;           // multiplies the colour; 0 switches the light off. With the
                                      // default ambient light, 0.7 keeps lit faces just short of white

    Vector3 Direction() const;  // unit vector, world space: the way the light travels
    static Light* Main();       // the light the renderer uses; nullptr when there is none

    void Fields(FieldVisitor& f) override;

private:
    InstanceList<Light>::Entry listed{this};
};

} // namespace platform
