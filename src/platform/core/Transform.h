#pragma once
// Position, rotation and scale of a scene object relative to its parent. World values are
// derived from the parent chain and kept until this transform's local values, its parent or an
// ancestor's local values change: a change marks the subtree's world values stale, so asking for
// an unchanged world value costs one flag test. Field visitors write the local values only
// during Fields(), which marks them changed; setting a world value stores the matching local one.
// Angles are in degrees; Euler angles read back in [0, 360).
//
// Euler angles are kept as given and turned into the rotation only when something reads it (a
// rotation, a world value, the field visitor): animated parts that nothing draws pay no
// trigonometry, and a read gives the bits the conversion at once would have given. Giving the
// same angles again changes nothing.
#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstddef>

namespace platform {

class Transform;

// Told when a watched transform's world values go stale: it, its parent or an ancestor moved,
// turned or scaled. Told once per change between two reads of the world values, so a watcher
// that reads them after each notice hears of every move.
class TransformWatcher {
public:
    virtual void WorldMoved(Transform& transform) = 0;
    // Its object turned active or inactive in the hierarchy (its own flag or an ancestor's).
    virtual void ActivityChanged(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform final : public Component {
    LIFESPAN_TYPE(Transform)
public:
    Vector3 LocalPosition() const { return localPosition; }
    // The local setters are inline: walkers and animated parts are set every frame.
    void SetLocalPosition(Vector3 value) {
        if (value == localPosition) return;
        localPosition = value;
        if (!worldStale) WorldChanged();
    }
    Quaternion LocalRotation() const { return rotationPending ? ConvertEuler() : localRotation; }
    void SetLocalRotation(Quaternion value) { SetRotationValue(value.Normalized()); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) {
        if (value == localScale) return;
        localScale = value;
        BasisChanged();
    }
    Vector3 LocalEulerAngles() const { return LocalRotation().EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) {
        if (rotationFromEuler && Vector3::Identical(degrees, localEuler)) return;
        localEuler = degrees;
        rotationFromEuler = rotationPending = true;
        BasisChanged();
    }

    Vector3 Position() const { return World().position; }
    void SetPosition(Vector3 world);
    Quaternion Rotation() const {
        const WorldValues& values = World();
        return values.hasRotation ? values.rotation : RotationUnderParent();
    }
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const { return World().lossyScale; }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    const Matrix4x4& LocalToWorldMatrix() const { return World().matrix; }
    // The Frobenius norm of the world matrix's rotation and scale: no length grows by more than
    // this factor. Kept while only a root's position changes, so a walking figure pays once.
    float WorldBasisNorm() const;
    const Matrix4x4& WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint3x4(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

    Transform* Parent() const;
    // Moves the object under `parent` (nullptr: the root of its scene). keepWorldPose keeps its
    // world position, rotation and scale; otherwise its local values stay as they are.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    size_t ChildCount() const;
    Transform& GetChild(size_t index) const;

    // One watcher at most (the renderers' index); null stops the notices.
    void SetWatcher(TransformWatcher* value) { watcher = value; }

    void Fields(FieldVisitor& f) override;

private:
    friend class SceneObject;
    struct WorldValues {
        Matrix4x4 matrix, inverse;
        Quaternion rotation;
        Vector3 position, lossyScale;
        float basisNorm = 0;
        bool hasInverse = false;
        bool hasBasisNorm = false;
        bool hasRotation = false;  // a child's is worked out when read: the ground's never is
    };
    const WorldValues& World() const { return worldStale ? Recompute() : cached; }
    const WorldValues& Recompute() const;
    const WorldValues& RecomputeWhole(const Transform* parent) const;  // from the local values and the parent's
    const WorldValues& MoveRoot() const;
    Quaternion RotationUnderParent() const;
    // Marks the world values of this transform and its subtree stale. A stale transform's
    // subtree is stale already, and so is the subtree of one whose descendants nobody has read
    // since they were last marked, which keeps repeated changes cheap: a walking figure that
    // nothing draws moves without touching its parts.
    void WorldChanged();
    bool MarkStale();  // this one alone, and its watcher told; true when its descendants are not stale yet
    void StaleDescendants();
    void TellWatcher();
    // Its rotation, scale or parent changed: the matrix is rebuilt whole.
    void BasisChanged() {
        basisStale = true;
        if (!worldStale) WorldChanged();
    }
    void SetRotationValue(Quaternion value);
    Quaternion ConvertEuler() const;  // stores and returns the rotation of the pending angles
    void MoveUnder(Transform* newParent);

    mutable WorldValues cached;
    TransformWatcher* watcher = nullptr;
    mutable bool worldStale = true;
    mutable bool basisStale = true;  // only read for roots: false when just the position moved
    mutable bool descendantsStale = false;  // every descendant is stale; cleared when a child recomputes

    Vector3 localPosition;
    mutable Quaternion localRotation;  // stale while rotationPending
    Vector3 localScale = Vector3::One();
    Vector3 localEuler;                    // the angles last given, while rotationFromEuler
    bool rotationFromEuler = false;        // the rotation is Quaternion::Euler(localEuler)
    mutable bool rotationPending = false;  // ... and has not been worked out yet
};

} // namespace platform
