#pragma once
// Draws a band of colour around the glyphs of the TextLabel on the same object, so that light
// text stays readable over any background.
#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

class TextOutline final : public Component {
    LIFESPAN_TYPE(TextOutline)
public:
    Color effectColor{0, 0, 0, 0.5f};
    float effectDistance = 2;  // canvas units grown outside the glyph edge

    void Fields(FieldVisitor& f) override;
};

} // namespace platform
