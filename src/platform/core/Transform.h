#pragma once
// Position, rotation and scale of a scene object relative to its parent. World values are
// derived from the parent chain on each call; setting one stores the matching local value.
// Angles are in degrees; Euler angles read back in [0, 360).
#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstddef>

namespace platform {

class Transform final : public Component {
    LIFESPAN_TYPE(Transform)
public:
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) { localPosition = value; }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value) { localRotation = value.Normalized(); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { localScale = value; }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint3x4(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint3x4(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

    Transform* Parent() const;
    // Moves the object under `parent` (nullptr: the root of its scene). keepWorldPose keeps its
    // world position, rotation and scale; otherwise its local values stay as they are.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    size_t ChildCount() const;
    Transform& GetChild(size_t index) const;

    void Fields(FieldVisitor& f) override;

private:
    void MoveUnder(Transform* newParent);

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
};

} // namespace platform
