#pragma once
// Placement of a scene object in one call each: world position (whole or some components),
// world rotation, local scale and reparenting. Each returns the same object, so calls chain:
//
//   CustomSceneObjectExtensions::PositionXZ(CustomSceneObjectExtensions::ScaleY(marker, 2), 1, 5);
//
// Parent has three forms. Parent(object, parent) keeps the world position, rotation and scale.
// The five-argument form reparents keeping the local values, then puts back each world value
// whose flag is set (the local scale is kept either way); the three-argument form passes its
// one flag for all three. A null parent moves the object to the root of its scene.
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace CustomSceneObjectExtensions {

using platform::SceneObject;

// World position, world units.
SceneObject& Position(SceneObject& object, float x, float y, float z);
SceneObject& Position(SceneObject& object, platform::Vector3 position);
SceneObject& PositionX(SceneObject& object, float x);
SceneObject& PositionY(SceneObject& object, float y);
SceneObject& PositionZ(SceneObject& object, float z);
SceneObject& PositionXY(SceneObject& object, float x, float y);
SceneObject& PositionXZ(SceneObject& object, float x, float z);
SceneObject& PositionYZ(SceneObject& object, float y, float z);

SceneObject& Rotation(SceneObject& object, platform::Quaternion rotation);  // world rotation
SceneObject& Euler(SceneObject& object, platform::Vector3 degrees);         // world Euler angles

// Local scale.
SceneObject& Scale(SceneObject& object, float x, float y, float z);
SceneObject& Scale(SceneObject& object, platform::Vector3 scale);
SceneObject& Scale(SceneObject& object, float all);
SceneObject& ScaleX(SceneObject& object, float x);
SceneObject& ScaleY(SceneObject& object, float y);
SceneObject& ScaleZ(SceneObject& object, float z);
SceneObject& ScaleXY(SceneObject& object, float x, float y);
SceneObject& ScaleXZ(SceneObject& object, float x, float z);
SceneObject& ScaleYZ(SceneObject& object, float y, float z);

SceneObject& Parent(SceneObject& object, platform::Transform* parent);
SceneObject& Parent(SceneObject& object, platform::Transform* parent, bool keepTransform);
SceneObject& Parent(SceneObject& object, platform::Transform* parent, bool keepPosition, bool keepRotation,
                    bool keepScale);

} // namespace CustomSceneObjectExtensions
