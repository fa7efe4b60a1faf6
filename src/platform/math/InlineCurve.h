#pragma once
// A copy of a curve that keeps its keys inside itself when there are few of them, so that making
// and copying one takes nothing from the heap. The tweens hold their curve this way: every
// curve the game's data gives them has two or three keys. A longer curve is still copied whole,
// to the heap; it evaluates exactly as the Curve it was made from.
#include "platform/math/Curve.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class InlineCurve {
public:
    static constexpr std::size_t INLINE_KEYS = 3;  // no more: it sits in every tween's routine frame

    InlineCurve() = default;  // no keys: the straight line, value = time
    InlineCurve(const Curve& curve);  // implicit, so a Curve goes wherever one of these is taken

    float Evaluate(float t) const { return Curve::Evaluate(Keys(), t); }
    std::span<const Keyframe> Keys() const {
        if (!longKeys.empty()) return longKeys;
        return {inlineKeys.data(), inlineCount};
    }

private:
    std::array<Keyframe, INLINE_KEYS> inlineKeys{};
    std::uint32_t inlineCount = 0;
    std::vector<Keyframe> longKeys;  // a curve with more keys than fit in place
};

}  // namespace platform
