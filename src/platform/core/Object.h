#pragma once
// Base of everything a Ref<T> can name: scene objects, components and assets. Each object takes
// a slot in a process-wide table on construction and frees it on destruction; the slot's
// generation rises each time, so a handle to a destroyed object reads as empty instead of
// dangling (see Ref.h).
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace platform {

struct ObjectId {
    uint32_t index = 0;       // 0 is never used: an id of zero names nothing
    uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }

    // Objects take their memory from free lists kept for the process (ObjectMemory.cpp). An
    // over-aligned type would bypass them for the global heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* memory, std::size_t size, std::align_val_t align) { ::operator delete(memory, size, align); }

    // Looks an id up; nullptr once the object is gone. Cheap: a bounds check and a compare,
    // inline because every Ref and the frame loop's walk over the behaviours go through it.
    static Object* Find(ObjectId id);
    // For a loop over many ids, called at each step `i`: starts fetching the table slot of the
    // id four steps ahead and the object of the one two steps ahead, whose slot has arrived by
    // then, so that each lookup and its first read find the cache warm. A few steps' work covers
    // a miss to memory, which is what such a loop otherwise waits on.
    static void PrefetchAhead(const std::vector<ObjectId>& ids, size_t i);
    static uint32_t LiveCount();  // objects alive in the process, for leak checks

    // Scratch link used while a tree is copied: source objects point at their copies so that
    // references inside the copy can be remapped without a lookup table.
    Object* copyTwin = nullptr;

private:
    ObjectId id;
};

namespace object_table {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
// The table's slots (index 0 never names anything) and their count, kept by Object.cpp.
extern Slot* slots;
extern uint32_t slotCount;
} // namespace object_table

inline Object* Object::Find(ObjectId id) {
    if (id.index == 0 || id.index >= object_table::slotCount) return nullptr;
    const object_table::Slot& slot = object_table::slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

inline void Object::PrefetchAhead(const std::vector<ObjectId>& ids, size_t i) {
    if (i + 4 < ids.size() && ids[i + 4].index < object_table::slotCount) {
        __builtin_prefetch(&object_table::slots[ids[i + 4].index]);
    }
    if (i + 2 < ids.size()) {
        if (const Object* object = Find(ids[i + 2])) __builtin_prefetch(object);
    }
}

} // namespace platform
