#include "platform/core/Transform.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"

#include <cassert>

namespace platform {

LIFESPAN_REGISTER_COMPONENT(Transform)

void Transform::Fields(FieldVisitor& f) {
    f("position", localPosition);
    f("rotation", localRotation);
    f("scale", localScale);
}

Transform* Transform::Parent() const {
    SceneObject* parent = GetSceneObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

namespace {
uint64_t worldVersions = 0;

bool SameRotation(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
} // namespace

bool Transform::CacheHolds(const Transform* parent, const WorldCache* parentCache) const {
    return cache.valid && cache.parent == parent && (!parent || cache.parentVersion == parentCache->version) &&
           cache.localPosition == localPosition && cache.localScale == localScale && SameRotation(cache.localRotation, localRotation);
}

const Transform::WorldCache& Transform::World() const {
    const Transform* parent = Parent();
    const WorldCache* parentCache = parent ? &parent->World() : nullptr;
    if (CacheHolds(parent, parentCache)) return cache;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    cache.matrix = parentCache ? parentCache->matrix * local : local;
    cache.rotation = parentCache ? (parentCache->rotation * localRotation).Normalized() : localRotation;
    cache.lossyScale = parentCache ? Vector3::Scale(parentCache->lossyScale, localScale) : localScale;
    cache.position = cache.matrix.MultiplyPoint3x4(Vector3::Zero());
    cache.localPosition = localPosition;
    cache.localScale = localScale;
    cache.localRotation = localRotation;
    cache.parent = parent;
    cache.parentVersion = parentCache ? parentCache->version : 0;
    cache.version = ++worldVersions;
    cache.valid = true;
    cache.hasInverse = false;
    return cache;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    const WorldCache& world = World();
    if (!world.hasInverse) {
        cache.inverse = world.matrix.Inverse();
        cache.hasInverse = true;
    }
    return cache.inverse;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = Parent();
    localRotation = (parent ? Quaternion::Inverse(parent->Rotation()) * world : world).Normalized();
}

size_t Transform::ChildCount() const { return GetSceneObject().Children().size(); }

Transform& Transform::GetChild(size_t index) const { return GetSceneObject().Children().at(index)->GetTransform(); }

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    SceneObject& self = GetSceneObject();
    if (Parent() == newParent) return;
    for (const Transform* t = newParent; t; t = t->Parent()) {
        assert(t != this && "an object cannot become a child of its own subtree");
        if (t == this) return;
    }
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    MoveUnder(newParent);
    if (keepWorldPose) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = newParent ? newParent->LossyScale() : Vector3::One();
        localScale = {worldScale.x / parentScale.x, worldScale.y / parentScale.y, worldScale.z / parentScale.z};
    }
    // Moving under an inactive parent (or out from under one) can switch behaviours on or off.
    if (self.IsLive()) Runtime::Current().RefreshSubtree(self);
}

void Transform::MoveUnder(Transform* newParent) {
    SceneObject& self = GetSceneObject();
    std::unique_ptr<SceneObject> moved = self.DetachFromHierarchy();
    if (!newParent) {
        self.scene->roots.push_back(std::move(moved));
        return;
    }
    SceneObject& holder = newParent->GetSceneObject();
    assert(holder.IsLive() == self.IsLive() && "a live object and a template cannot be mixed");
    self.parent = &holder;
    if (holder.scene != self.scene) self.SetSceneInSubtree(holder.scene);
    holder.children.push_back(std::move(moved));
    self.RefreshActiveInHierarchy();
}

} // namespace platform
