#pragma once
// Base of everything a Ref<T> can name: scene objects, components and assets. Each object takes
// a slot in a process-wide table on construction and frees it on destruction; the slot's
// generation rises each time, so a handle to a destroyed object reads as empty instead of
// dangling (see Ref.h).
#include "platform/math/BitCast.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace platform {

struct ObjectId {
    uint32_t index = 0;       // 0 is never used: an id of zero names nothing
    uint32_t generation = 0;
    // One 64-bit comparison: the renderers' index compares ids for every renderer it draws.
    friend bool operator==(ObjectId a, ObjectId b) { return BitCast<uint64_t>(a) == BitCast<uint64_t>(b); }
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
    // inline because every Ref goes through it.
    static Object* Find(ObjectId id);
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

} // namespace platform
