#pragma once

#include <span>
#include <vector>

namespace platform {

// Tangents are slopes (dvalue / dtime) on either side of the key.
struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
    bool operator==(const Keyframe&) const = default;
};

// A cubic Hermite curve through keyframes, flat beyond the first and last key.
class Curve {
public:
    std::vector<Keyframe> keys;

    Curve() = default;
    // Sorts the keys by time.
    explicit Curve(std::vector<Keyframe> keyframes);

    // No keys: the line through (0,0) and (1,1), unclamped. One key: constant. Does not allocate.
    float Evaluate(float t) const { return Evaluate(keys, t); }
    // The same for keys in time order held elsewhere.
    static float Evaluate(std::span<const Keyframe> keys, float t);

    static Curve Linear();
    static Curve EaseInOut();
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    static Curve Constant(float value);

    bool operator==(const Curve&) const = default;
};

}  // namespace platform
