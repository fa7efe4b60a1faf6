/*
 * Uses just one store: up to three keys go in place, more go to longKeys, which Keys() then
 * prefers.
 */
#include "platform/math/InlineCurve.h"

#include <algorithm>

namespace platform {

InlineCurve::InlineCurve(const Curve& curve) {
    if (curve.keys.size() > INLINE_KEYS) {
        longKeys = curve.keys;
        return;
    }
    std::copy(curve.keys.begin(), curve.keys.end(), inlineKeys.begin());
    inlineCount = static_cast<std::uint32_t>(curve.keys.size());
}

}  // namespace platform
