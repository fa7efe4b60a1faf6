#pragma once
// A list of move-only entries that keeps its first N entries inside itself and moves them all
// to a pooled block (PooledAllocator.h) only when it grows past that. A scene object keeps its
// components in one: most objects have one or two, which then take no block of their own, and
// a walk over an object's components reads the object and the components only.
//
// It offers the part of std::vector that the scene objects use, with the same order of
// destruction: clear() destroys the entries first to last, erase() moves the later entries down
// over the erased one. It never moves itself, as it points into its own storage.
#include "platform/core/PooledAllocator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace platform {

template <class T, std::size_t N>
class SmallList {
    static_assert(N > 0, "a small list keeps at least one entry in place");

public:
    SmallList() = default;
    ~SmallList() {
        clear();
        if (!InPlace()) GivePooledBlock(first, capacity * sizeof(T));
    }
    SmallList(const SmallList&) = delete;
    SmallList& operator=(const SmallList&) = delete;

    T* begin() { return first; }
    T* end() { return first + count; }
    const T* begin() const { return first; }
    const T* end() const { return first + count; }
    T& operator[](std::size_t index) { return first[index]; }
    const T& operator[](std::size_t index) const { return first[index]; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }

    void reserve(std::size_t wanted) {
        if (wanted > capacity) MoveTo(wanted);
    }
    void push_back(T value) {
        if (count == capacity) MoveTo(2 * capacity);
        std::construct_at(first + count, std::move(value));
        ++count;
    }
    // Removes the entry at `at` (one of this list's), keeping the order of the rest.
    void erase(T* at) {
        std::move(at + 1, end(), at);
        std::destroy_at(end() - 1);
        --count;
    }
    void clear() {
        std::destroy(begin(), end());
        count = 0;
    }

private:
    T* Storage() { return reinterpret_cast<T*>(storage); }
    bool InPlace() const { return static_cast<const void*>(first) == storage; }
    void MoveTo(std::size_t newCapacity) {
        T* moved = static_cast<T*>(TakePooledBlock(newCapacity * sizeof(T)));
        std::uninitialized_move(begin(), end(), moved);
        std::destroy(begin(), end());
        if (!InPlace()) GivePooledBlock(first, capacity * sizeof(T));
        first = moved;
        capacity = static_cast<std::uint32_t>(newCapacity);
    }

    T* first = Storage();
    std::uint32_t count = 0;
    std::uint32_t capacity = N;
    alignas(T) std::byte storage[N * sizeof(T)];
};

} // namespace platform
