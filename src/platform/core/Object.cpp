#include "platform/core/Object.h"

#include <vector>

namespace platform {

namespace object_table {
Slot* slots = nullptr;
uint32_t slotCount = 0;
} // namespace object_table

namespace {

struct ObjectTable {
    std::vector<object_table::Slot> slots{1};  // slot 0 stays empty
    std::vector<uint32_t> freeSlots;
    uint32_t live = 0;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

// Find reads the slots through these two, so they follow every growth of the table.
void Publish(ObjectTable& table) {
    object_table::slots = table.slots.data();
    object_table::slotCount = static_cast<uint32_t>(table.slots.size());
}

} // namespace

Object::Object() {
    ObjectTable& table = Table();
    uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
        Publish(table);
    }
    object_table::Slot& slot = table.slots[index];
    slot.object = this;
    id = {index, ++slot.generation};
    ++table.live;
}

Object::~Object() {
    ObjectTable& table = Table();
    object_table::Slot& slot = table.slots[id.index];
    slot.object = nullptr;
    ++slot.generation;
    table.freeSlots.push_back(id.index);
    --table.live;
}

uint32_t Object::LiveCount() { return Table().live; }

} // namespace platform
