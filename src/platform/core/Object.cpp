#include "platform/core/Object.h"
#include "platform/core/VectorSteps.h"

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

// Made on first use and never destroyed, like the objects' memory, so that an object freed late
// in the exit still finds it. A plain pointer keeps the test on every construction to one load.
ObjectTable* theTable = nullptr;

// Find reads the slots through these two, so they follow every growth of the table.
void Publish(ObjectTable& table) {
    object_table::slots = table.slots.data();
    object_table::slotCount = static_cast<uint32_t>(table.slots.size());
}

// The rare steps stay out of line, so that the common construction and destruction, which a
// loaded scene runs thousands of times, save and restore no registers for them.
[[gnu::noinline]] ObjectTable& MakeTable() {
    theTable = new ObjectTable;
    return *theTable;
}

ObjectTable& Table() { return theTable ? *theTable : MakeTable(); }

[[gnu::noinline]] uint32_t AddSlot(ObjectTable& table) {
    const auto index = static_cast<uint32_t>(table.slots.size());
    table.slots.emplace_back();
    Publish(table);
    return index;
}

} // namespace

Object::Object() {
    ObjectTable& table = Table();
    uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = AddSlot(table);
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
    PushRarelyGrowing(table.freeSlots, id.index);
    --table.live;
}

uint32_t Object::LiveCount() { return Table().live; }

} // namespace platform
