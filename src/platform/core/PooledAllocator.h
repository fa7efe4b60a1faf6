#pragma once
// An allocator for the small lists that every scene object keeps (its components and its
// children): their memory comes from the free lists that objects themselves are made from
// (ObjectMemory.cpp), so that building and tearing down thousands of objects does not go through
// the global heap for each list. Like the objects, such lists are made and freed on the frame
// loop only.
#include <cstddef>

namespace platform {

// A block of at least `size` bytes, aligned for any type of up to 16 bytes' alignment.
void* TakePooledBlock(std::size_t size);
// Gives back a block taken with the same size.
void GivePooledBlock(void* block, std::size_t size);

template <class T>
struct PooledAllocator {
    static_assert(alignof(T) <= 16, "pooled blocks are aligned to 16 bytes");
    using value_type = T;

    PooledAllocator() = default;
    template <class U>
    PooledAllocator(const PooledAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakePooledBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { GivePooledBlock(block, count * sizeof(T)); }
    friend bool operator==(const PooledAllocator&, const PooledAllocator&) { return true; }
};

} // namespace platform
