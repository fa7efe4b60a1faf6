/*
 * Translates layer names and numbers through one table, searched linearly in both directions.
 */
#include "platform/core/Layers.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// Numbers may have gaps: 3 has no entry, so LayerToName(3) returns an empty view. Names must match
// exactly, including case.
constexpr std::array<std::pair<std::string_view, int>, 6> NAMES{{
    {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}, {"Background", 8},
}};

} // namespace

std::optional<int> Layers::NameToLayer(std::string_view name) {
    for (const auto& [layerName, layer] : NAMES) {
        if (layerName == name) return layer;
    }
    return std::nullopt;
}

std::string_view Layers::LayerToName(int layer) {
    for (const auto& [layerName, number] : NAMES) {
        if (number == layer) return layerName;
    }
    return {};
}

} // namespace platform
