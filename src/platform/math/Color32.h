#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/math/Color.h"

namespace platform {

// 8-bit RGBA, as stored in textures and written in data files.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    Color ToColor() const;
    bool operator==(const Color32&) const = default;

    // 0xRRGGBBAA.
    static constexpr Color32 FromHex(uint32_t rgba) {
        return {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
    }
    // "#RRGGBB" (opaque) or "#RRGGBBAA", either case; nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view text);
};

}  // namespace platform
