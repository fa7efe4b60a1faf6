#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"

namespace platform {

// A small seedable generator (splitmix64) giving the same sequence on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 1);
    void SetSeed(uint64_t seed);

    // In [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // In [minInclusive, maxInclusive]; both ends can come up.
    float Range(float minInclusive, float maxInclusive);
    // In [0, 1], both ends included.
    float Value();
    // A point with magnitude at most 1.
    Vector2 InsideUnitCircle();
    uint32_t NextUInt();

private:
    uint64_t state_ = 0;
};

}  // namespace platform
