#pragma once
// Two steps on lists that the object memory and the frame loop take thousands of times.
#include <cstddef>
#include <vector>

namespace platform {

// Out of line, so that the common push below saves and restores no registers for the rare growth.
template <class T>
[[gnu::noinline]] void PushGrowing(std::vector<T>& list, T value) {
    list.push_back(value);
}

template <class T>
void PushRarelyGrowing(std::vector<T>& list, T value) {
    if (list.size() == list.capacity()) return PushGrowing(list, value);
    list.push_back(value);
}

// Closes up the gaps (nullptr) of a list of pointers, keeping the order, and tells each entry
// its new place: renumber(entry, slot).
template <class T, class Renumber>
void CloseGaps(std::vector<T*>& list, Renumber renumber) {
    size_t kept = 0;
    for (T* entry : list) {
        if (!entry) continue;
        renumber(*entry, kept);
        list[kept++] = entry;
    }
    list.resize(kept);
}

} // namespace platform
