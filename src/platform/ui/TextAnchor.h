#pragma once
// Where content sits inside a rectangle, on both axes.
#include "platform/data/Field.h"
#include "platform/math/Vector2.h"

#include <vector>

namespace platform {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

template <>
struct EnumNames<TextAnchor> {
    static const std::vector<EnumName>* Get();
};

// The anchor as fractions of the free space: x 0 left .. 1 right, y 0 top .. 1 bottom.
Vector2 AlignmentFraction(TextAnchor anchor);

} // namespace platform
