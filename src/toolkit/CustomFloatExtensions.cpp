/*
 * Bounds a float by plain comparisons, so the outcome for NaN depends on which argument holds it.
 */
#include "toolkit/CustomFloatExtensions.h"

#include <cmath>

namespace CustomFloatExtensions {

float Abs(float value) { return std::fabs(value); }

float ClampHigh(float self, float value) { return value < self ? value : self; }

float ClampLow(float self, float value) { return value > self ? value : self; }

// A NaN self fails both tests and is returned as NaN.
float Clamp(float self, float minValue, float maxValue) {
    if (self < minValue) return minValue;
    if (self > maxValue) return maxValue;
    return self;
}

} // namespace CustomFloatExtensions
