#include "platform/math/Random.h"

#include <algorithm>

namespace platform {

namespace {

// splitmix64: a Weyl sequence through a strong mixer; any seed, zero included, is fine.
uint64_t NextState(uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint32_t kMax24 = (1u << 24) - 1;

}  // namespace

Random::Random(uint64_t seed) : state_(seed) {}

void Random::SetSeed(uint64_t seed) { state_ = seed; }

uint32_t Random::NextUInt() { return static_cast<uint32_t>(NextState(state_) >> 32); }

// Rejects the top partial block of 2^32 so that every value is equally likely.
int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(int64_t{maxExclusive} - minInclusive);
    uint64_t limit = (uint64_t{1} << 32) - (uint64_t{1} << 32) % span;
    uint64_t draw = NextUInt();
    while (draw >= limit) draw = NextUInt();
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

// Lerping as a(1 - v) + bv gives exactly a at v = 0 and exactly b at v = 1.
float Random::Range(float minInclusive, float maxInclusive) {
    float v = Value();
    float r = minInclusive * (1 - v) + maxInclusive * v;
    return std::clamp(r, std::min(minInclusive, maxInclusive),
                      std::max(minInclusive, maxInclusive));
}

// 24 bits fit a float exactly, and dividing by their maximum reaches both 0 and 1.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>(kMax24); }

Vector2 Random::InsideUnitCircle() {
    while (true) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1) return p;
    }
}

}  // namespace platform
