#pragma once
// Random operations on lists: an in-place shuffle in which every order is equally likely, and a
// choice weighted by each element's weight.
//
//   CustomListExtensions::Shuffle(deck);
//   if (const auto* pick = CustomListExtensions::GetRandomElement(prizes)) Give(pick->value);
//
// Shuffle draws from rng(), one generator for the process, seeded from the clock when first
// used (tests seed it). GetRandomElement draws from the runtime's generator, platform::Rng(), so
// it repeats with the runtime's seed; it needs a current runtime. Frame loop only: nothing locks.
#include "platform/core/Runtime.h"
#include "platform/math/Random.h"
#include "toolkit/WeightedValue.h"

#include <utility>
#include <vector>

namespace CustomListExtensions {

platform::Random& rng();  // created on first use with a clock-based seed

// Fisher-Yates from the back; a list of 0 or 1 elements is left as it is. Returns `list`.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    platform::Random& random = rng();
    for (int n = static_cast<int>(list.size()); n > 1;) {
        const int k = random.Range(0, n);
        --n;
        std::swap(list[k], list[n]);
    }
    return list;
}

// An element with probability weight / total, or nullptr: for an empty list, when every weight is
// 0, and in the rare case where a draw of exactly the total is not carried below 0 by rounding.
// Negative weights are not refused; they shift the choice as the arithmetic does.
template <class T>
const WeightedValue<T>* GetRandomElement(const std::vector<WeightedValue<T>>& list) {
    float total = 0;
    for (const WeightedValue<T>& element : list) total += element.weight;
    float r = platform::Rng().Range(0.0f, total);
    for (const WeightedValue<T>& element : list) {
        r -= element.weight;
        if (r < 0) return &element;
    }
    return nullptr;
}

} // namespace CustomListExtensions
