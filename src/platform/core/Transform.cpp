#include "platform/core/Transform.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <cassert>
#include <cmath>

namespace platform {

LIFESPAN_REGISTER_COMPONENT(Transform)

namespace {

// Shared by all transforms (the frame loop has one thread): a scene's first frame works out the
// matrices of many siblings that differ only in their position.
KeptTRS keptLocalMatrix;

} // namespace

Transform* Transform::Parent() const {
    SceneObject* parent = GetSceneObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetRotationValue(Quaternion value) {
    if (Quaternion::Identical(value, LocalRotation())) return;
    localRotation = value;
    rotationFromEuler = false;
    BasisChanged();
}

Quaternion Transform::ConvertEuler() const {
    localRotation = Quaternion::Euler(localEuler);
    rotationPending = false;
    return localRotation;
}

void Transform::WorldChanged() {
    if (MarkStale()) StaleDescendants();
}

bool Transform::MarkStale() {
    if (worldStale) return false;
    worldStale = true;
    if (watcher) [[unlikely]] TellWatcher();
    return !descendantsStale;
}

// Out of line, so that the first step stays small enough to be inlined where a walker moves;
// each call marks two levels, as a figure's parts mostly hang within two of its root.
[[gnu::noinline]] void Transform::StaleDescendants() {
    for (const auto& child : GetSceneObject().Children()) {
        Transform& part = child->GetTransform();
        if (!part.MarkStale()) continue;
        for (const auto& grandchild : child->Children()) grandchild->GetTransform().WorldChanged();
        part.descendantsStale = true;
    }
    descendantsStale = true;
}

// Out of line, so that the walk down a subtree that nobody watches stays as lean as it can.
[[gnu::noinline]] void Transform::TellWatcher() { watcher->WorldMoved(*this); }

const Transform::WorldValues& Transform::Recompute() const {
    const Transform* parent = Parent();
    if (!parent && !basisStale) return MoveRoot();
    return RecomputeWhole(parent);
}

// Out of line, so that a walker's move (above) pays for none of what this keeps in registers.
[[gnu::noinline]] const Transform::WorldValues& Transform::RecomputeWhole(const Transform* parent) const {
    const WorldValues* parentWorld = parent ? &parent->World() : nullptr;
    if (parent) parent->descendantsStale = false;  // this child is about to be fresh
    const Quaternion rotation = LocalRotation();
    const Matrix4x4 local = keptLocalMatrix.Of(localPosition, rotation, localScale);
    cached.matrix = parentWorld ? parentWorld->matrix * local : local;
    if (!parentWorld) cached.rotation = rotation;
    cached.hasRotation = !parentWorld;
    cached.lossyScale = parentWorld ? Vector3::Scale(parentWorld->lossyScale, localScale) : localScale;
    cached.position = cached.matrix.MultiplyPoint3x4(Vector3::Zero());
    cached.hasInverse = cached.hasBasisNorm = false;
    worldStale = basisStale = false;
    return cached;
}

// A fresh child's parent is fresh and unchanged since the child's values were worked out, so its
// rotation now is the one it had then.
Quaternion Transform::RotationUnderParent() const {
    cached.rotation = (Parent()->Rotation() * LocalRotation()).Normalized();
    cached.hasRotation = true;
    return cached.rotation;
}

// A root that only moved keeps its matrix's rotation and scale columns: writing the translation
// column alone gives the matrix TRS would, bit for bit, at a fraction of the cost (the crowd
// walks every frame).
const Transform::WorldValues& Transform::MoveRoot() const {
    cached.matrix(0, 3) = localPosition.x;
    cached.matrix(1, 3) = localPosition.y;
    cached.matrix(2, 3) = localPosition.z;
    cached.position = localPosition;  // what the matrix gives for the origin, without the products
    cached.hasInverse = false;
    worldStale = false;
    return cached;
}

float Transform::WorldBasisNorm() const {
    const WorldValues& values = World();
    if (!values.hasBasisNorm) {
        float squares = 0;
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < 3; ++row) squares += values.matrix(row, column) * values.matrix(row, column);
        }
        cached.basisNorm = std::sqrt(squares);
        cached.hasBasisNorm = true;
    }
    return cached.basisNorm;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    const WorldValues& values = World();
    if (!values.hasInverse) {
        cached.inverse = values.matrix.Inverse();
        cached.hasInverse = true;
    }
    return cached.inverse;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = Parent();
    SetRotationValue((parent ? Quaternion::Inverse(parent->Rotation()) * world : world).Normalized());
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
        SetLocalScale({worldScale.x / parentScale.x, worldScale.y / parentScale.y, worldScale.z / parentScale.z});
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
    if (holder.scene != self.scene) self.SetSceneInSubtree(holder.scene);
    holder.children.push_back(std::move(moved));
    self.LinkTo(&holder);
}

} // namespace platform
