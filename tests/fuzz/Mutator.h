#pragma once
// Changes a text the way that damaged or hostile files differ from good ones: a byte or a span
// changed, cut, copied or wrapped thousands deep, a number, text or value swapped for an awkward
// one (out of range, huge, a path out of the data folder, a reference to nothing, another type).
// It knows JSON only by its tokens, so broken JSON comes out as often as odd JSON. The same seed
// gives the same changes.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace fuzz {

class Mutator {
public:
    explicit Mutator(uint64_t seed) : random(seed) {}

    std::string Mutate(std::string text);  // one to four changes
    size_t Below(size_t count);            // a draw in [0, count); 0 when count is 0
    bool OneIn(size_t count) { return Below(count) == 0; }

private:
    void ChangeOnce(std::string& text);
    void ReplaceToken(std::string& text);
    void ChangeSpan(std::string& text);
    void ChangeBytes(std::string& text);
    std::string AwkwardValue(const std::string& text);

    std::mt19937_64 random;
};

} // namespace fuzz
