#pragma once
// Copies of scene objects and templates. A copy takes every listed field of every component
// (state that is not a field starts at its start value); references inside the copy that point
// into the original's subtree are remapped to the copy, all others are kept. The copy is made
// live at once: its Awake steps run after it is complete.
#include "platform/core/SceneObject.h"

#include <memory>

namespace platform {

// Under `parent`, or at the root of the active scene.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

// Copies the component's object and returns the copy's matching component.
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr) {
    SceneObject& copy = Instantiate(component.GetSceneObject(), parent);
    return copy.GetComponent<T>();
}

// A copy that is not live (for template stores and loaders).
std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);

// Copies every listed field of `from` into `to`, which must be of the same type. It goes
// through `to`'s Fields(), so a component that notes writes to its fields notes this one.
void CopyFields(Component& to, Component& from);

} // namespace platform
