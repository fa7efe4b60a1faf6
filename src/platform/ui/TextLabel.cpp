/*
 * Names the alignments and passes the label's fields to a visitor.
 */
#include "platform/ui/TextLabel.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(TextLabel)

const std::vector<EnumName>* EnumNames<TextAlignment>::Get() {
    static const std::vector<EnumName> names = {
        {"Left", static_cast<int>(TextAlignment::Left)},
        {"Center", static_cast<int>(TextAlignment::Center)},
        {"Right", static_cast<int>(TextAlignment::Right)},
    };
    return &names;
}

void TextLabel::Fields(FieldVisitor& f) {
    f("text", text);
    // Renewed even when the visitor only reads, so a ShownText writing this label will write it
    // again at its next Show.
    textStamp = NextTextStamp();  // a visitor may have written it
    f("fontSize", fontSize);
    f("color", color);
    f("alignment", alignment);
    f("bold", bold);
}

} // namespace platform
