#include <gtest/gtest.h>

#include "platform/render/InstanceList.h"

#include <memory>
#include <vector>

namespace platform {
namespace {

struct Listed {
    int id;
    InstanceList<Listed>::Entry listed{this};
    explicit Listed(int i) : id(i) {}
};

std::vector<int> Ids() {
    std::vector<int> ids;
    for (const Listed* item : InstanceList<Listed>::All()) ids.push_back(item->id);
    return ids;
}

TEST(InstanceList, KeepsCreationOrderThroughRemovalsBeforeAndAfterClosingTheHoles) {
    std::vector<std::unique_ptr<Listed>> items;
    for (int i = 0; i < 6; ++i) items.push_back(std::make_unique<Listed>(i));
    items[1].reset();
    items[4].reset();
    EXPECT_EQ(Ids(), (std::vector<int>{0, 2, 3, 5}));
    // After the holes were closed the survivors sit at new places; removing them must still
    // find the right ones.
    items[5].reset();
    items[0].reset();
    items.push_back(std::make_unique<Listed>(6));
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 6}));
    items.clear();
    EXPECT_TRUE(Ids().empty());
}

} // namespace
} // namespace platform
