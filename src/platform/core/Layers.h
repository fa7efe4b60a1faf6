#pragma once
// Layer names and numbers. Objects carry a layer number; cameras cull by a mask of layers.
#include <optional>
#include <string_view>

namespace platform {

struct Layers {
    static constexpr int DEFAULT = 0;
    static constexpr int UI = 5;
    static std::optional<int> NameToLayer(std::string_view name);  // nullopt for an unknown name
    static std::string_view LayerToName(int layer);                // "" for an unnamed layer
    static constexpr unsigned Mask(int layer) { return 1u << layer; }
    static constexpr unsigned EVERYTHING = ~0u;
};

} // namespace platform
