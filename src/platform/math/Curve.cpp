#include "platform/math/Curve.h"

#include <algorithm>

namespace platform {

namespace {

// Cubic Hermite on one segment; slopes become per-segment tangents by scaling with its span.
float Hermite(const Keyframe& k0, const Keyframe& k1, float t) {
    float span = k1.time - k0.time;
    float s = (t - k0.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

bool EarlierTime(float t, const Keyframe& k) { return t < k.time; }

}  // namespace

Curve::Curve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float Curve::Evaluate(std::span<const Keyframe> keys, float t) {
    if (keys.empty()) return t;
    // Written as !(t > first) so that NaN also takes the first key.
    if (!(t > keys.front().time)) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The first key later than t; both neighbours exist and are at different times.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, EarlierTime);
    return Hermite(*(next - 1), *next, t);
}

Curve Curve::Linear() { return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

Curve Curve::EaseInOut() { return EaseInOut(0, 0, 1, 1); }

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

Curve Curve::Constant(float value) { return Curve({{0, value, 0, 0}}); }

}  // namespace platform
