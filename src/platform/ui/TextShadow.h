#pragma once
// Draws a copy of the glyphs of the TextLabel on the same object behind them, shifted, as a drop
// shadow.
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

class TextShadow final : public Component {
    LIFESPAN_TYPE(TextShadow)
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{2, -2};  // canvas units, y up: (2, -2) is right and down

    void Fields(FieldVisitor& f) override;
};

} // namespace platform
