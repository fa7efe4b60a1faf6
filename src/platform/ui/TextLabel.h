#pragma once
// A line or block of UI text: the string, its size in canvas units per em, colour, horizontal
// alignment and weight. It is set in its RectTransform's rectangle, centred vertically; a
// TextOutline and a TextShadow on the same object add an outline and a drop shadow. Text takes no
// pointer hits.
#include "platform/core/Component.h"
#include "platform/data/Field.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class TextAlignment { Left, Center, Right };

template <>
struct EnumNames<TextAlignment> {
    static const std::vector<EnumName>* Get();
};

class TextLabel final : public Component {
    LIFESPAN_TYPE(TextLabel)
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) {
        text = std::move(value);
        textStamp = NextTextStamp();
    }
    // Changes with every write of the text, by SetText or a field visitor, and differs between
    // any two labels: a caller that kept the stamp of its own write knows the text is still its.
    uint64_t TextStamp() const { return textStamp; }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value) { alignment = value; }
    bool Bold() const { return bold; }
    void SetBold(bool value) { bold = value; }

    void Fields(FieldVisitor& f) override;

private:
    static uint64_t NextTextStamp() { return ++lastTextStamp; }

    static inline uint64_t lastTextStamp = 0;
    std::string text;
    uint64_t textStamp = NextTextStamp();
    float fontSize = 36;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::Left;
    bool bold = false;
};

} // namespace platform
