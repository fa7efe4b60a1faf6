#pragma once
// Ref<T>: a weak reference to an object (scene object, component or asset). It never keeps its
// target alive and reads as empty once the target is destroyed, so a stale reference can be
// tested instead of crashing. Fields that name other objects, and static Instance pointers of
// services, are Refs.
#include "platform/core/Object.h"

#include <cassert>

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}

    T* Get() const { return static_cast<T*>(Object::Find(id)); }
    T* operator->() const {
        T* target = Get();
        assert(target && "Ref is empty: its target was never set or has been destroyed; test it first");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return id; }
    void Reset() { id = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    ObjectId id;
};

} // namespace platform
