#include "platform/render/MeshRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/render/RendererIndex.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(MeshRenderer)

const std::vector<MeshRenderer*>& MeshRenderer::All() { return InstanceList<MeshRenderer>::All(); }

// All() also lists renderers of templates and inactive objects, so this test is what separates
// those that may draw.
bool MeshRenderer::IsDrawable() const {
    const SceneObject& object = GetSceneObject();
    return enabled && mesh && object.IsLive() && object.ActiveInHierarchy();
}

Bounds MeshRenderer::WorldBounds() const {
    const Matrix4x4 world = GetTransform().LocalToWorldMatrix();
    if (const Mesh* shape = mesh.Get()) return shape->GetBounds().Transformed(world);
    return {GetTransform().Position(), Vector3::Zero()};
}

void MeshRenderer::OnAttach() { RendererIndex::Shared().Add(*this); }

void MeshRenderer::OnDetach() { RendererIndex::Shared().Remove(*this); }

// Visitors (loading, copies, the inspector) write the stored values: what they change in a
// renderer the index has placed is counted here. Loads and copies fill renderers not placed yet.
void MeshRenderer::Fields(FieldVisitor& f) {
    if (!placement.placed) return VisitFields(f);
    const ObjectId meshBefore = mesh.Id(), materialBefore = material.Id();
    const bool enabledBefore = enabled;
    VisitFields(f);
    if (mesh.Id() != meshBefore || material.Id() != materialBefore || enabled != enabledBefore) DrawChanges::Note();
}

void MeshRenderer::VisitFields(FieldVisitor& f) {
    f("mesh", mesh.Stored());
    f("material", material.Stored());
    f("enabled", enabled.Stored());
}

} // namespace platform
