#pragma once
// Keeps a rail mesh tiled along a spline while it is enabled: copies of `mesh` (its length is
// its extent along z, times `scale.z`) are laid end to end along the curve, bent to follow it and
// shifted sideways by `offset`, and merged into one mesh drawn by a child object of the tiler
// that it makes when enabled if it has no child. Where two copies of a piece with matching ends
// meet, their end faces are left out: they lie face to face inside the rail. The rail is rebuilt when the spline changes.
// Built rails are kept by everything that shapes them (the spline's nodes, the piece and its
// version, scale, offset and where the holder sits), so a scene loaded again, or a ramp set back
// to a height it had, takes its rail mesh without tiling it anew. Rail meshes are shared assets:
// treat GeneratedMesh() as read-only.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/spline/Spline.h"

#include <memory>

namespace platform {

class RailTiler final : public Behaviour {
    LIFESPAN_TYPE(RailTiler)
public:
    Ref<Spline> spline;
    Ref<Mesh> mesh;          // one piece of rail
    Ref<Material> material;
    Vector3 offset;          // across and above the curve, in the curve's frame
    Vector3 scale = Vector3::One();

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void Update() override;

    SceneObject* Holder() const;           // the child that draws the rail, if any
    const Mesh* GeneratedMesh() const { return generated.get(); }

private:
    void Refresh();
    std::shared_ptr<Mesh> BuildMesh(const Spline& curve, const Mesh& piece, const Matrix4x4& splineToHolder) const;

    std::shared_ptr<Mesh> generated;
    uint32_t builtVersion = 0;
};

} // namespace platform
