#pragma once
// Items sorted into numbered buckets, stored flat: one array of items, bucket by bucket, and
// where each bucket starts. It is built in two passes, counting and then filling, so rebuilding
// it for a track of thousands of pieces allocates nothing once its arrays have grown.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class BucketList {
public:
    // `rangeOf(item, from, to)` gives the buckets an item lies in (from <= to, both below
    // bucketCount) and returns false to leave the item out.
    template <class RangeOf>
    void Build(int bucketCount, uint32_t itemCount, RangeOf&& rangeOf) {
        start.assign(static_cast<size_t>(bucketCount) + 1, 0);
        int from = 0, to = 0;
        for (uint32_t item = 0; item < itemCount; ++item) {
            if (!rangeOf(item, from, to)) continue;
            for (int b = from; b <= to; ++b) ++start[b + 1];
        }
        for (size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
        items.resize(start.back());
        fill.assign(start.begin(), start.end() - 1);
        for (uint32_t item = 0; item < itemCount; ++item) {
            if (!rangeOf(item, from, to)) continue;
            for (int b = from; b <= to; ++b) items[fill[b]++] = item;
        }
        FindFilledSpan();
    }

    int BucketCount() const { return start.empty() ? 0 : static_cast<int>(start.size()) - 1; }
    std::span<const uint32_t> At(int bucket) const { return {items.data() + start[bucket], items.data() + start[bucket + 1]}; }
    // The first and the last bucket that hold items; the last is below the first if none do.
    int FirstFilled() const { return firstFilled; }
    int LastFilled() const { return lastFilled; }
    // Whether any of the buckets from `from` to `to` holds an item, for any two numbers: a few
    // compares, however many buckets the range spans.
    bool AnyIn(int from, int to) const {
        from = std::max(from, firstFilled);
        to = std::min(to, lastFilled);
        return from <= to && start[to + 1] != start[from];
    }

private:
    std::vector<uint32_t> start;  // bucket b holds items[start[b]] up to items[start[b + 1]]
    std::vector<uint32_t> items;
    std::vector<uint32_t> fill;   // while building: where each bucket's next item goes
    int firstFilled = 0, lastFilled = -1;  // the span of buckets that hold items; empty if none

    void FindFilledSpan() {
        firstFilled = 0;
        lastFilled = -1;
        for (int b = 0; b < BucketCount(); ++b) {
            if (start[b] == start[b + 1]) continue;
            if (lastFilled < 0) firstFilled = b;
            lastFilled = b;
        }
    }
};

} // namespace platform
