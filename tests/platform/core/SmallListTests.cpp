#include "platform/core/SmallList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform;

namespace {

std::vector<int>& Ended() {
    static std::vector<int> ended;
    return ended;
}

struct Entry {
    int id;
    ~Entry() { Ended().push_back(id); }
};

using List = SmallList<std::unique_ptr<Entry>, 2>;

std::vector<int> IdsOf(const List& list) {
    std::vector<int> ids;
    for (const auto& entry : list) ids.push_back(entry->id);
    return ids;
}

// In place (up to two) and moved to a block, grown by pushes or reserved ahead: erasing keeps
// the others in order and ends only the erased entry, and clearing ends the rest first to last.
TEST(SmallList, EraseAndClearKeepOrderInPlaceAndInABlock) {
    struct Case {
        int count;
        int reserved;
        int erased;
    };
    const Case cases[] = {{1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {3, 0, 0}, {5, 0, 2}, {5, 0, 4}, {3, 3, 1}, {4, 3, 3}};
    for (const Case& c : cases) {
        Ended().clear();
        SCOPED_TRACE(testing::Message() << c.count << " entries, " << c.reserved << " reserved, erasing " << c.erased);
        std::vector<int> kept;
        {
            List list;
            list.reserve(static_cast<size_t>(c.reserved));
            for (int id = 0; id < c.count; ++id) {
                list.push_back(std::unique_ptr<Entry>(new Entry{id}));
                if (id != c.erased) kept.push_back(id);
            }
            list.erase(list.begin() + c.erased);
            EXPECT_EQ(Ended(), std::vector<int>{c.erased});
            EXPECT_EQ(IdsOf(list), kept);
            EXPECT_EQ(list.size(), kept.size());
            Ended().clear();
            list.clear();
            EXPECT_TRUE(list.empty());
        }
        EXPECT_EQ(Ended(), kept);
    }
}

} // namespace
