/*
 * Keeps the generator behind Shuffle in a function-local static, so successive shuffles continue
 * one random sequence.
 */
#include "toolkit/CustomListExtensions.h"

#include <chrono>

namespace CustomListExtensions {

platform::Random& rng() {
    static platform::Random generator(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

} // namespace CustomListExtensions
