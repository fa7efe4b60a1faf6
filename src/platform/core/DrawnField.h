#pragma once
// Fields that decide whether a still renderer draws, and with what: a renderer's mesh, material
// and flag, its object's layer. Each reads and is assigned like the value it wraps, and every
// assignment that changes the value is counted in DrawChanges, so that a cache built from many
// renderers (the render walk's ready buckets) can tell in one comparison that none of them
// changed. Field visitors write the stored value itself (Stored()); the owner's Fields() counts
// what they change.
//
//   DrawnField<bool> enabled = true;   enabled = false;   if (enabled) ...
//   DrawnRef<Mesh> mesh;               mesh = cube;       mesh->GetBounds() ...
#include "platform/core/Ref.h"

#include <cstddef>
#include <cstdint>

namespace platform {

class DrawChanges {
public:
    static uint32_t Count() { return count; }  // changes so far; only equality is meaningful
    static void Note() { ++count; }

private:
    static inline uint32_t count = 0;
};

template <class T>
class DrawnField {
public:
    DrawnField() = default;
    DrawnField(T start) : value(start) {}
    DrawnField(const DrawnField&) = default;
    DrawnField& operator=(const DrawnField& other) { return *this = other.value; }
    DrawnField& operator=(T next) {
        if (next == value) return *this;
        value = next;
        DrawChanges::Note();
        return *this;
    }
    operator T() const { return value; }
    T& Stored() { return value; }

private:
    T value{};
};

template <class T>
class DrawnRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    DrawnRef(const DrawnRef&) = default;
    DrawnRef& operator=(const DrawnRef& other) { return Assign(other); }
    DrawnRef& operator=(const Ref<T>& next) { return Assign(next); }
    DrawnRef& operator=(T* next) { return Assign(Ref<T>(next)); }
    DrawnRef& operator=(std::nullptr_t) { return Assign(Ref<T>()); }
    void Reset() { Assign(Ref<T>()); }
    Ref<T>& Stored() { return *this; }

private:
    DrawnRef& Assign(const Ref<T>& next) {
        if (next.Id() == this->Id()) return *this;
        Ref<T>::operator=(next);
        DrawChanges::Note();
        return *this;
    }
};

} // namespace platform
