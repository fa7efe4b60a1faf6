#include "platform/core/DataOrigin.h"

#include <set>
#include <tuple>

namespace platform {
namespace {

struct ByValue {
    bool operator()(const DataOrigin& a, const DataOrigin& b) const {
        return std::tie(a.kind, a.file, a.path, a.placement) < std::tie(b.kind, b.file, b.path, b.placement);
    }
};

} // namespace

const DataOrigin* DataOrigin::Intern(DataFileKind kind, std::string file, std::string path, const DataOrigin* placement) {
    static std::set<DataOrigin, ByValue> records;  // a set's elements never move
    return &*records.insert({kind, std::move(file), std::move(path), placement}).first;
}

} // namespace platform
