#pragma once
// A component is a part of a scene object: its transform, a mesh renderer, a collider, a
// behaviour. The object owns its components; destroying the object destroys them.
//
// Each component type lists its fields once, in declaration order, in Fields(); the same list
// serves loading from data, copying templates and the developer inspector. Methods() lists the
// calls that data may wire to a button.
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace platform {

class FieldVisitor;
class MethodVisitor;
class SceneObject;
class Transform;

class Component : public Object {
public:
    virtual const TypeInfo& Type() const = 0;
    virtual void Fields(FieldVisitor&) {}
    // The calls that data may name (a button's click); most components offer none.
    virtual void Methods(MethodVisitor&) {}

    SceneObject& GetSceneObject() const { return *owner; }
    Transform& GetTransform() const;

    template <class T> T* GetComponent() const;

    // Called when the component joins a live scene and when it leaves it (destroyed). Systems
    // that keep lists of components (colliders, renderers) register here; behaviours use Awake.
    virtual void OnAttach() {}
    virtual void OnDetach() {}

    // The component as a behaviour, or nullptr: cheaper than a cast where every component is asked.
    virtual class Behaviour* AsBehaviour() { return nullptr; }

private:
    friend class SceneObject;
    SceneObject* owner = nullptr;
};

} // namespace platform
