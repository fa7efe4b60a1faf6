#pragma once
// While enabled, cuts the object's children to its rectangle, for drawing and for pointer hits
// alike. The object's own Image is drawn as usual unless showMaskGraphic is false.
#include "platform/core/Behaviour.h"

namespace platform {

class Mask final : public Behaviour {
    LIFESPAN_TYPE(Mask)
public:
    bool showMaskGraphic = true;

    void Fields(FieldVisitor& f) override;
};

} // namespace platform
