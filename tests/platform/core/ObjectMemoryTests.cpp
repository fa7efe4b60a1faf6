#include "platform/core/Object.h"
#include "platform/core/PooledAllocator.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

class Plain final : public Object {
public:
    int value = 7;
};

// Objects share pooled memory; AddressSanitizer must still see a freed one being read.
#if defined(__SANITIZE_ADDRESS__)
TEST(ObjectMemoryDeathTest, ReadingAFreedObjectIsCaught) {
    EXPECT_DEATH(
        {
            auto* gone = new Plain;
            delete gone;
            volatile int read = gone->value;
            (void)read;
        },
        "use-after-poison");
}
#endif

// Lists of many sizes, pooled and beyond the pools' largest block, live side by side and grow
// without losing or sharing an element.
TEST(ObjectMemory, PooledListsOfEverySizeKeepTheirOwnElements) {
    const size_t counts[] = {1, 3, 5, 17, 40, 130, 300};
    std::vector<std::vector<int, PooledAllocator<int>>> lists(std::size(counts));
    for (size_t grown = 0; grown < 300; ++grown) {
        for (size_t i = 0; i < lists.size(); ++i) {
            if (lists[i].size() < counts[i]) lists[i].push_back(static_cast<int>(i * 1000 + lists[i].size()));
        }
    }
    for (size_t i = 0; i < lists.size(); ++i) {
        ASSERT_EQ(lists[i].size(), counts[i]);
        for (size_t k = 0; k < counts[i]; ++k) EXPECT_EQ(lists[i][k], static_cast<int>(i * 1000 + k)) << "list " << i;
    }
}

} // namespace
