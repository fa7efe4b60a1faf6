#include "toolkit/CustomIntegerExtensions.h"

namespace CustomIntegerExtensions {
namespace {

// Every int below 2^24 in magnitude is exact as a float; beyond that the nearest float stands in.
float AsFloat(int value) { return static_cast<float>(value); }

} // namespace

int Abs(int value) {
    // Negating in unsigned arithmetic wraps where int negation would be undefined.
    const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    return static_cast<int>(magnitude);
}

float ClampHigh(int self, int value) { return AsFloat(value < self ? value : self); }

float ClampLow(int self, int value) { return AsFloat(value > self ? value : self); }

float Clamp(int self, int minValue, int maxValue) {
    if (self < minValue) return AsFloat(minValue);
    if (self > maxValue) return AsFloat(maxValue);
    return AsFloat(self);
}

} // namespace CustomIntegerExtensions
