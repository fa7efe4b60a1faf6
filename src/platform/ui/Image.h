#pragma once
// A UI picture: a sprite tinted by a colour, drawn with an optional shared material, and by
// default a target for pointer hits.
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
