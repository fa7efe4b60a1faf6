/*
 * Places scene objects by writing through their transform and handing the same object back. The
 * position and scale variants funnel into one whole-vector overload each; those that name single
 * components first read the current value, so the others are written back as they were.
 * Reparenting either leaves the compensation to the transform or, with flags, records the old
 * placement and restores the chosen parts after the move.
 */
#include "toolkit/CustomSceneObjectExtensions.h"

#include "toolkit/CustomVectorExtensions.h"

namespace CustomSceneObjectExtensions {

namespace vec = CustomVectorExtensions;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

namespace {

Vector3 WorldPosition(const SceneObject& object) { return object.GetTransform().Position(); }
Vector3 LocalScale(const SceneObject& object) { return object.GetTransform().LocalScale(); }

} // namespace

SceneObject& Position(SceneObject& object, float x, float y, float z) { return Position(object, Vector3{x, y, z}); }

SceneObject& Position(SceneObject& object, Vector3 position) {
    object.GetTransform().SetPosition(position);
    return object;
}

// Reads and writes in world space, so x is the world coordinate even under a rotated parent: (4,
// 2, 7) with x = 1 becomes (1, 2, 7).
SceneObject& PositionX(SceneObject& object, float x) { return Position(object, vec::SetX(WorldPosition(object), x)); }
SceneObject& PositionY(SceneObject& object, float y) { return Position(object, vec::SetY(WorldPosition(object), y)); }
SceneObject& PositionZ(SceneObject& object, float z) { return Position(object, vec::SetZ(WorldPosition(object), z)); }

SceneObject& PositionXY(SceneObject& object, float x, float y) {
    return Position(object, x, y, WorldPosition(object).z);
}

SceneObject& PositionXZ(SceneObject& object, float x, float z) {
    return Position(object, x, WorldPosition(object).y, z);
}

SceneObject& PositionYZ(SceneObject& object, float y, float z) {
    return Position(object, WorldPosition(object).x, y, z);
}

SceneObject& Rotation(SceneObject& object, Quaternion rotation) {
    object.GetTransform().SetRotation(rotation);
    return object;
}

SceneObject& Euler(SceneObject& object, Vector3 degrees) {
    object.GetTransform().SetEulerAngles(degrees);
    return object;
}

SceneObject& Scale(SceneObject& object, float x, float y, float z) { return Scale(object, Vector3{x, y, z}); }

SceneObject& Scale(SceneObject& object, Vector3 scale) {
    object.GetTransform().SetLocalScale(scale);
    return object;
}

// Replaces the scale and does not multiply it: two calls with 2 leave (2, 2, 2).
SceneObject& Scale(SceneObject& object, float all) { return Scale(object, all, all, all); }

SceneObject& ScaleX(SceneObject& object, float x) { return Scale(object, vec::SetX(LocalScale(object), x)); }
SceneObject& ScaleY(SceneObject& object, float y) { return Scale(object, vec::SetY(LocalScale(object), y)); }
SceneObject& ScaleZ(SceneObject& object, float z) { return Scale(object, vec::SetZ(LocalScale(object), z)); }

SceneObject& ScaleXY(SceneObject& object, float x, float y) { return Scale(object, x, y, LocalScale(object).z); }
SceneObject& ScaleXZ(SceneObject& object, float x, float z) { return Scale(object, x, LocalScale(object).y, z); }
SceneObject& ScaleYZ(SceneObject& object, float y, float z) { return Scale(object, LocalScale(object).x, y, z); }

SceneObject& Parent(SceneObject& object, Transform* parent) {
    object.GetTransform().SetParent(parent, true);
    return object;
}

// Passing true differs from leaving the flag out, because the local scale is kept here: an object
// moved from the root under a parent of scale 2 doubles in size.
SceneObject& Parent(SceneObject& object, Transform* parent, bool keepTransform) {
    return Parent(object, parent, keepTransform, keepTransform, keepTransform);
}

SceneObject& Parent(SceneObject& object, Transform* parent, bool keepPosition, bool keepRotation, bool keepScale) {
    Transform& transform = object.GetTransform();
    // World position and rotation depend on the parent, so they must be read before SetParent.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LocalScale();
    // With the local values kept, an object at (1, 0, 0) in the root lands at world (6, 0, 0)
    // under an unrotated, unscaled parent at (5, 0, 0), unless keepPosition puts it back.
    transform.SetParent(parent, false);
    if (keepPosition) transform.SetPosition(position);
    if (keepRotation) transform.SetRotation(rotation);
    if (keepScale) transform.SetLocalScale(scale);
    return object;
}

} // namespace CustomSceneObjectExtensions
