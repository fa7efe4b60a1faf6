/*
 * Checks BucketList, which lists item numbers under each bucket that the item reaches. Build asks
 * a callback for the first and last bucket of every item, both included, and leaves the item out
 * when the callback returns false. Each build replaces what the one before it held. AnyIn,
 * FirstFilled and LastFilled then answer questions about the filled buckets.
 */
#include <gtest/gtest.h>

#include "platform/physics/BucketList.h"

#include <vector>

namespace platform {
namespace {

// Copies the bucket's span into a vector, which EXPECT_EQ can compare with the expected list.
std::vector<uint32_t> Items(const BucketList& list, int bucket) {
    const auto span = list.At(bucket);
    return {span.begin(), span.end()};
}

TEST(BucketList, EachBucketHoldsTheItemsThatReachItInOrderAndARebuildStartsAfresh) {
    struct Range {
        int from, to;
        bool kept;
    };
    // An item's number is its place in this list. Item 3 reaches buckets 0 to 2 and so is listed
    // three times, after the lower numbers; nothing reaches bucket 4.
    const std::vector<Range> ranges{{0, 0, true}, {1, 3, true}, {2, 2, false}, {0, 2, true}, {3, 3, true}};
    BucketList list;
    const auto rangeOf = [&](uint32_t i, int& from, int& to) {
        from = ranges[i].from;
        to = ranges[i].to;
        return ranges[i].kept;
    };
    list.Build(5, static_cast<uint32_t>(ranges.size()), rangeOf);
    ASSERT_EQ(list.BucketCount(), 5);
    EXPECT_EQ(Items(list, 0), (std::vector<uint32_t>{0, 3}));
    EXPECT_EQ(Items(list, 1), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(Items(list, 2), (std::vector<uint32_t>{1, 3})) << "item 2 was left out";
    EXPECT_EQ(Items(list, 3), (std::vector<uint32_t>{1, 4}));
    EXPECT_TRUE(Items(list, 4).empty());

    // Smaller than the build before, so anything left over from that one, such as item 3 in bucket
    // 0, would show.
    list.Build(2, 1, [](uint32_t, int& from, int& to) { return from = 1, to = 1, true; });
    ASSERT_EQ(list.BucketCount(), 2);
    EXPECT_TRUE(Items(list, 0).empty());
    EXPECT_EQ(Items(list, 1), (std::vector<uint32_t>{0}));
    list.Build(0, 0, rangeOf);
    EXPECT_EQ(list.BucketCount(), 0);
}

TEST(BucketList, TellsWhetherAnyBucketOfARangeHoldsAnItemForRangesReachingPastEitherEnd) {
    BucketList list;
    // Buckets 1, 3 and 5, the last, hold items; 0, 2 and 4 are empty.
    list.Build(6, 3, [](uint32_t i, int& from, int& to) { return from = to = static_cast<int>(2 * i + 1), true; });
    struct Case {
        int from, to;
        bool any;
    };
    // Only buckets that exist count: 5 to 9 finds bucket 5, while 6 to 9 finds nothing. The
    // reversed range 3 to 1 is empty although both its ends are filled.
    const Case cases[] = {
        {0, 0, false}, {1, 1, true}, {2, 2, false},  {0, 2, true},  {2, 3, true},    {4, 4, false}, {4, 5, true},
        {5, 9, true},  {6, 9, false}, {-4, 0, false}, {-4, 1, true}, {-9, -1, false}, {3, 1, false}, {-9, 9, true},
    };
    for (const Case& c : cases) EXPECT_EQ(list.AnyIn(c.from, c.to), c.any) << c.from << " to " << c.to;
    EXPECT_EQ(list.FirstFilled(), 1);
    EXPECT_EQ(list.LastFilled(), 5);

    list.Build(4, 1, [](uint32_t, int&, int&) { return false; });
    EXPECT_FALSE(list.AnyIn(-9, 9)) << "buckets without items";
    // Without items the last filled bucket comes before the first, so a loop from first to last
    // does not run at all.
    EXPECT_LT(list.LastFilled(), list.FirstFilled());
    list.Build(0, 0, [](uint32_t, int&, int&) { return false; });
    EXPECT_FALSE(list.AnyIn(-9, 9)) << "no buckets at all";
}

} // namespace
} // namespace platform
