#pragma once
// Every existing instance of one component type, in creation order, so that the renderer and
// lookups such as Camera::Main() need not walk the scene tree. A type lists itself by holding an
// Entry member; the list therefore never holds a dead instance, but it does hold instances of
// templates and of objects not yet in a live scene, which callers skip (SceneObject::IsLive).
// A destroyed instance leaves a hole that the next All(), or the next new instance once holes
// are half the list, closes in one pass, so tearing down a scene of thousands of instances costs
// linear time, not quadratic.
#include <cstddef>
#include <vector>

namespace platform {

template <class T>
class InstanceList {
public:
    class Entry {
    public:
        explicit Entry(T* instance) {
            Lists& lists = Storage();
            // Holes close here as well once they are half the list: where nothing asks for the
            // list (headless, nothing draws) they would otherwise pile up round after round.
            if (lists.holes > lists.instances.size() / 2) Compact(lists);
            index = lists.instances.size();
            lists.instances.push_back(instance);
            lists.entries.push_back(this);
        }
        ~Entry() {
            Lists& lists = Storage();
            lists.instances[index] = nullptr;
            lists.entries[index] = nullptr;
            ++lists.holes;
        }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        friend InstanceList;
        size_t index;
    };

    static const std::vector<T*>& All() {
        Lists& lists = Storage();
        if (lists.holes > 0) Compact(lists);
        return lists.instances;
    }

private:
    struct Lists {
        std::vector<T*> instances;
        std::vector<Entry*> entries;  // entries[i] is instances[i]'s, to renumber on compaction
        size_t holes = 0;
    };
    static Lists& Storage() {
        static Lists lists;
        return lists;
    }
    static void Compact(Lists& lists) {
        size_t kept = 0;
        for (size_t i = 0; i < lists.instances.size(); ++i) {
            if (!lists.entries[i]) continue;
            lists.instances[kept] = lists.instances[i];
            lists.entries[kept] = lists.entries[i];
            lists.entries[kept]->index = kept;
            ++kept;
        }
        lists.instances.resize(kept);
        lists.entries.resize(kept);
        lists.holes = 0;
    }
};

} // namespace platform
