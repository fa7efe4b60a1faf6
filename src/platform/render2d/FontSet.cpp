#include "platform/render2d/FontSet.h"

#include "platform/render2d/FontLayout.h"

namespace platform {

FontSet::FontSet(std::string regularPath, std::string boldPath)
    : regularFont(std::move(regularPath)), boldFont(std::move(boldPath)) {}

FontSet& FontSet::Shared() {
    // Never destroyed: its atlases are Objects, and the object table may be torn down before a
    // static FontSet would be.
    static FontSet* shared = new FontSet(REGULAR_PATH, BOLD_PATH);
    return *shared;
}

Vector2 FontSet::MeasureText(std::string_view utf8, float sizePx, bool bold) const {
    return FontLayout::Measure(bold ? boldFont : regularFont, utf8, sizePx);
}

float FontSet::LineHeight(float sizePx, bool bold) const {
    return (bold ? boldFont : regularFont).LineHeight() * sizePx;
}

} // namespace platform
