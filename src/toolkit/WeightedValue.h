#pragma once
// A value with a weight, for CustomListExtensions::GetRandomElement. Weights are relative:
// they need not sum to anything, and a weight of 0 is never chosen.
template <class T>
struct WeightedValue {
    float weight = 0;
    T value{};
};
