/*
 * Keeps the main colour in its own member and the other named colours in a list searched from the
 * front, so reading and writing must both treat "_Color" apart.
 */
#include "platform/render/Material.h"

#include "platform/data/Field.h"

namespace platform {

LIFESPAN_REGISTER_ASSET(Material)

namespace {
constexpr std::string_view MAIN_COLOR = "_Color";
} // namespace

// Colours set under other names are not visited here.
void Material::Fields(FieldVisitor& f) {
    f("color", color);
    f("mainTexture", mainTexture);
    f("mainTextureOffset", mainTextureOffset);
    f("mainTextureScale", mainTextureScale);
}

Color Material::GetColor(std::string_view property) const {
    if (property == MAIN_COLOR) return color;
    for (const auto& named : namedColors) {
        if (named.first == property) return named.second;
    }
    return Color::Clear();
}

void Material::SetColor(std::string_view property, Color value) {
    if (property == MAIN_COLOR) {
        color = value;
        return;
    }
    for (auto& named : namedColors) {
        if (named.first == property) {
            named.second = value;
            return;
        }
    }
    // Reached only when the name is absent, which keeps names unique in the list.
    namedColors.emplace_back(std::string(property), value);
}

} // namespace platform
