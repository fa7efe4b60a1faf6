#pragma once
// A UI picture: a sprite tinted by a colour, drawn with an optional shared material, and by
// default a target for pointer hits. The sprite is a Texture; with none the image is a plain
// colour quad, or the material's main texture (with its offset and scale) when it has one. The
// material's main colour multiplies the image's colour. A RoundedCorners on the same object rounds
// a plain colour quad. Hits count even where the image is fully transparent, so a clear image
// makes an invisible touch area.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace platform {

class Image final : public Component {
    LIFESPAN_TYPE(Image)
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    Asset* GetSprite() const { return sprite.Get(); }
    void SetSprite(Asset* value) { sprite = value; }
    Material* GetMaterial() const { return material.Get(); }
    void SetMaterial(Material* value) { material = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    void Fields(FieldVisitor& f) override;

private:
    Color color = Color::White();
    Ref<Asset> sprite;
    Ref<Material> material;
    bool raycastTarget = true;
};

} // namespace platform
