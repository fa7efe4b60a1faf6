/*
 * Maps rectangles into screen pixels and composes scales down the tree.
 */
#include "platform/ui/UiSpace.h"

#include <algorithm>

namespace platform {

Rect UiSpace::Apply(Rect rect) const {
    const Vector2 a = Apply(rect.position()), b = Apply(rect.position() + rect.size());
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

UiSpace UiSpace::ScaledAbout(Vector2 centre, Vector2 factor) const {
    // p -> centre + factor * (p - centre), then this space.
    const Vector2 local{centre.x - factor.x * centre.x, centre.y - factor.y * centre.y};
    // Centre 10 and factor 2 give a local offset of -10: 10 stays at 10, 15 moves to 20.
    return {{scale.x * factor.x, scale.y * factor.y}, Apply(local)};
}

} // namespace platform
