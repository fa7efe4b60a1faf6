#pragma once
// Every existing instance of one component type, in creation order, so that the renderer and
// lookups such as Camera::Main() need not walk the scene tree. A type adds itself in its
// constructor and removes itself in its destructor; the list therefore never holds a dead
// instance, but it does hold instances of templates and of objects not yet in a live scene,
// which callers skip (SceneObject::IsLive).
#include <algorithm>
#include <vector>

namespace platform {

template <class T>
class InstanceList {
public:
    static const std::vector<T*>& All() { return Storage(); }
    static void Add(T* instance) { Storage().push_back(instance); }  // from T's constructor
    static void Remove(T* instance) {                                 // from T's destructor
        std::vector<T*>& all = Storage();
        all.erase(std::find(all.begin(), all.end(), instance));
    }

private:
    static std::vector<T*>& Storage() {
        static std::vector<T*> all;
        return all;
    }
};

} // namespace platform
