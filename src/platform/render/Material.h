#pragma once
// How a surface is drawn: a main colour, a main texture with its offset and scale, and any
// further named colours a shader reads. A material is shared: every renderer or image naming it
// sees a change at once, so animating one material animates all of them.
#include "platform/core/Asset.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Material final : public Asset {
    LIFESPAN_TYPE(Material)
public:
    // "_Color" is the main colour; a name never set reads as clear (0, 0, 0, 0).
    Color GetColor(std::string_view property) const;
    // Allocates only the first time a name other than "_Color" is set.
    void SetColor(std::string_view property, Color value);

    Color MainColor() const { return color; }
    void SetMainColor(Color value) { color = value; }
    Asset* MainTexture() const { return mainTexture.Get(); }
    // Whether a main texture was set, gone since or not: a test without the lookup.
    bool NamesMainTexture() const { return mainTexture.Id() != ObjectId{}; }
    void SetMainTexture(Asset* texture) { mainTexture = texture; }
    Vector2 MainTextureOffset() const { return mainTextureOffset; }
    void SetMainTextureOffset(Vector2 value) { mainTextureOffset = value; }
    Vector2 MainTextureScale() const { return mainTextureScale; }
    void SetMainTextureScale(Vector2 value) { mainTextureScale = value; }

    void Fields(FieldVisitor& f) override;

private:
    Color color = Color::White();
    Ref<Asset> mainTexture;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale = Vector2::One();
    std::vector<std::pair<std::string, Color>> namedColors;
};

} // namespace platform
