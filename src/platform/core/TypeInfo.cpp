/*
 * Holds the process-wide table of type descriptions, sorted by name, which registration fills and
 * lookups by name read through pointers into it.
 */
#include "platform/core/TypeInfo.h"

#include <cassert>
#include <map>

namespace platform {
namespace {

// Node-based, so the references handed out stay valid as types are added.
std::map<std::string, TypeInfo, std::less<>>& Types() {
    // Built on the first call, so registrations running during static initialisation in other .cpp
    // files find it ready.
    static std::map<std::string, TypeInfo, std::less<>> types;
    return types;
}

} // namespace

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : &it->second;
}

const TypeInfo& TypeRegistry::Add(TypeInfo info) {
    // Counted before the insertion: the first type gets 0, the second 1.
    info.index = Types().size();
    auto [it, added] = Types().emplace(info.name, std::move(info));
    assert(added && "two types register the same name: rename one of the classes");
    return it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : Types()) all.push_back(&info);
    return all;
}

} // namespace platform
