/*
 * Pairs each anchor with its name and turns an anchor into fractions of free space.
 */
#include "platform/ui/TextAnchor.h"

namespace platform {

const std::vector<EnumName>* EnumNames<TextAnchor>::Get() {
    static const std::vector<EnumName> names{
        {"UpperLeft", static_cast<int>(TextAnchor::UpperLeft)},     {"UpperCenter", static_cast<int>(TextAnchor::UpperCenter)},
        {"UpperRight", static_cast<int>(TextAnchor::UpperRight)},   {"MiddleLeft", static_cast<int>(TextAnchor::MiddleLeft)},
        {"MiddleCenter", static_cast<int>(TextAnchor::MiddleCenter)}, {"MiddleRight", static_cast<int>(TextAnchor::MiddleRight)},
        {"LowerLeft", static_cast<int>(TextAnchor::LowerLeft)},     {"LowerCenter", static_cast<int>(TextAnchor::LowerCenter)},
        {"LowerRight", static_cast<int>(TextAnchor::LowerRight)}};
    return &names;
}

Vector2 AlignmentFraction(TextAnchor anchor) {
    // The enumerators run row by row, three to a row, so the remainder is the column and the
    // quotient the row: MiddleRight is 5, giving (1, 0.5). Reordering them would break this.
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

} // namespace platform
