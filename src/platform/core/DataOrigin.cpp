/*
 * Keeps one record per place in the data files, so places can be compared by pointer. Whole files
 * and placed copies are looked up in process-wide maps, while nested places hang off their parent
 * record and share its kind and file name.
 */
#include "platform/core/DataOrigin.h"

#include <map>
#include <utility>

namespace platform {
namespace {

// Never destroyed: objects and assets may point at records until the very end of the process.
struct Records {
    std::map<std::pair<DataFileKind, std::string>, std::unique_ptr<DataOrigin>> files;
    std::map<std::pair<const DataOrigin*, const DataOrigin*>, std::unique_ptr<DataOrigin>> placed;
};

Records& TheRecords() {
    static Records* records = new Records;
    return *records;
}

} // namespace

DataOrigin::DataOrigin(DataFileKind kind, const std::string* file, const DataOrigin* parent, const char* key, uint32_t index,
                       const DataOrigin* unplaced, const DataOrigin* placement)
    : kind(kind), index(index), file(file), parent(parent), key(key), unplaced(unplaced ? unplaced : this), placement(placement) {}

const DataOrigin* DataOrigin::OfFile(DataFileKind kind, const std::string& file) {
    auto [it, made] = TheRecords().files.try_emplace({kind, file});
    // The record points at the file name inside the map's own key, which stays put because map
    // nodes do not move.
    if (made) it->second.reset(new DataOrigin(kind, &it->first.second, nullptr, "", 0, nullptr, nullptr));
    return it->second.get();
}

const DataOrigin* DataOrigin::Child(const char* listKey, size_t at) const {
    // Growing the list moves only the owning pointers; records already handed out keep their
    // addresses.
    if (at >= children.size()) children.resize(at + 1);
    std::unique_ptr<DataOrigin>& child = children[at];
    if (!child) child.reset(new DataOrigin(kind, file, this, listKey, static_cast<uint32_t>(at), nullptr, nullptr));
    return child.get();
}

const DataOrigin* DataOrigin::PlacedBy(const DataOrigin* by) const {
    // Keyed by the unplaced record, so placing an already placed one replaces its placement rather
    // than stacking a second.
    auto [it, made] = TheRecords().placed.try_emplace({unplaced, by});
    if (made) it->second.reset(new DataOrigin(kind, file, unplaced->parent, unplaced->key, unplaced->index, unplaced, by));
    return it->second.get();
}

std::string DataOrigin::Path() const {
    if (!parent) return "";
    std::string above = parent->Path();
    if (!above.empty()) above += '.';
    return above + key + "[" + std::to_string(index) + "]";
}

} // namespace platform
