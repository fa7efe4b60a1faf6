#pragma once
// Draws a mesh with a material at its object's transform. The material is shared: a change to
// it shows on every renderer that names it, and renderers with the same mesh are drawn together
// in one instanced draw, each in its material's colour (one draw per textured material). Only enabled renderers on objects active in a live
// scene draw, and only for cameras whose culling mask holds the object's layer. While live, a
// renderer is kept in the RendererIndex, which knows where it is without a per-frame walk.
//
//   "components": [ { "type": "MeshRenderer", "mesh": "@Cube", "material": "@Ground" } ]
#include "platform/core/Component.h"
#include "platform/core/DrawnField.h"
#include "platform/core/Ref.h"
#include "platform/render/Bounds.h"
#include "platform/render/InstanceList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace platform {

// Where the index last found a renderer: its bounding sphere in world space, worked out when it
// joined and after each move, and the list that holds it.
struct RendererPlacement {
    Vector3 centre;
    float radius = 0;
    float extentZ = 0;           // half the world box's size along z
    Ref<Mesh> mesh;              // the mesh the sphere was made from
    uint32_t lastMoved = 0;      // the index's frame count at the last move
    int32_t bucket = 0;          // a bucket number, or RendererIndex::LOOSE
    uint32_t slot = 0;           // place in that bucket's or the loose list
    uint32_t queueSlot = 0;      // place in the index's moved list, while queued
    bool placed = false;         // in a list of the index
    bool queued = false;         // waiting in the index's moved list
};

class MeshRenderer final : public Component {
    LIFESPAN_TYPE(MeshRenderer)
public:
    // Assigned like plain fields; each change is counted, so still renderers' ready draws are
    // checked again (see DrawnField).
    DrawnRef<Mesh> mesh;
    DrawnRef<Material> material;  // shared; none draws in the renderer's plain fallback material
    DrawnField<bool> enabled = true;

    // True when it would draw for some camera: enabled, with a mesh, on an active live object.
    bool IsDrawable() const;
    // The mesh's box moved by the transform, in world space; a point at the position without a mesh.
    Bounds WorldBounds() const;

    static const std::vector<MeshRenderer*>& All();  // every renderer that exists, live or not
    const RendererPlacement& Placement() const { return placement; }

    void Fields(FieldVisitor& f) override;
    void OnAttach() override;
    void OnDetach() override;

private:
    friend class RendererIndex;
    friend class RendererList;
    void VisitFields(FieldVisitor& f);
    InstanceList<MeshRenderer>::Entry listed{this};
    RendererPlacement placement;
};

} // namespace platform
