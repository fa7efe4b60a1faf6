#include "platform/core/Object.h"

#include <vector>

namespace platform {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

struct ObjectTable {
    std::vector<Slot> slots{1};  // slot 0 stays empty
    std::vector<uint32_t> freeSlots;
    uint32_t live = 0;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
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
    }
    Slot& slot = table.slots[index];
    slot.object = this;
    id = {index, ++slot.generation};
    ++table.live;
}

Object::~Object() {
    ObjectTable& table = Table();
    Slot& slot = table.slots[id.index];
    slot.object = nullptr;
    ++slot.generation;
    table.freeSlots.push_back(id.index);
    --table.live;
}

Object* Object::Find(ObjectId id) {
    const ObjectTable& table = Table();
    if (id.index == 0 || id.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

uint32_t Object::LiveCount() { return Table().live; }

} // namespace platform
