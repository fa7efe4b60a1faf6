#pragma once
// Steps on lists that the object memory and the frame loop take thousands of times.
#include <cstddef>
#include <utility>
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

// Sorts by `before`, keeping the order of equals, in place: for the short lists sorted every
// frame (cameras, canvases, due starts), where std::stable_sort would allocate a buffer each time.
template <class T, class Before>
void InsertionSort(std::vector<T>& list, Before before) {
    for (size_t i = 1; i < list.size(); ++i) {
        for (size_t j = i; j > 0 && before(list[j], list[j - 1]); --j) std::swap(list[j], list[j - 1]);
    }
}

} // namespace platform
