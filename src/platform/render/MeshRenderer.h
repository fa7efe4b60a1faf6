#pragma once
// Draws a mesh with a material at its object's transform. The material is shared: a change to
// it shows on every renderer that names it, and renderers with the same mesh and material are
// drawn together in one instanced draw. Only enabled renderers on objects active in a live
// scene draw, and only for cameras whose culling mask holds the object's layer.
//
//   "components": [ { "type": "MeshRenderer", "mesh": "@Cube", "material": "@Ground" } ]
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Bounds.h"
#include "platform/render/InstanceList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <vector>

namespace platform {

class MeshRenderer final : public Component {
    LIFESPAN_TYPE(MeshRenderer)
public:
    Ref<Mesh> mesh;
    Ref<Material> material;  // shared; none draws in the renderer's plain fallback material
    bool enabled = true;

    // True when it would draw for some camera: enabled, with a mesh, on an active live object.
    bool IsDrawable() const;
    // The mesh's box moved by the transform, in world space; a point at the position without a mesh.
    Bounds WorldBounds() const;

    static const std::vector<MeshRenderer*>& All();  // every renderer that exists, live or not

    void Fields(FieldVisitor& f) override;

private:
    InstanceList<MeshRenderer>::Entry listed{this};
};

} // namespace platform
