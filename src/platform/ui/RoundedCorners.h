#pragma once
// Rounds the corners of the plain colour Image on the same object (and of a Mask's own graphic),
// for the game's rounded buttons and panels. Sprites keep their own shape.
#include "platform/core/Component.h"

namespace platform {

class RoundedCorners final : public Component {
    LIFESPAN_TYPE(RoundedCorners)
public:
    float radius = 16;  // canvas units; at most half the rectangle's shorter side is used

    void Fields(FieldVisitor& f) override;
};

} // namespace platform
