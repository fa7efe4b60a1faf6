#pragma once
// A scene object: name, tag, layer, active flag, a transform and components. A scene owns its
// root objects and an object owns its children; destroying an object destroys its subtree.
//
// An object is live when it belongs to a scene of the running game; templates and objects being
// built by a loader are not, and their behaviours run no steps until they are attached.
#include "platform/core/Component.h"
#include "platform/core/DataOrigin.h"
#include "platform/core/DrawnField.h"
#include "platform/core/PooledAllocator.h"
#include "platform/core/SmallList.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace platform {

class Scene;

class SceneObject final : public Object {
public:
    // A track of thousands of objects makes and frees these lists for each: the components
    // (mostly one or two) are kept in place, the children in a pooled block.
    using ComponentList = SmallList<std::unique_ptr<Component>, 2>;
    using ChildList = std::vector<std::unique_ptr<SceneObject>, PooledAllocator<std::unique_ptr<SceneObject>>>;

    explicit SceneObject(std::string name = "SceneObject");
    ~SceneObject() override;

    // Makes an empty live object at the root of the active scene.
    static SceneObject& Create(std::string name);

    std::string name;
    std::string tag = "Untagged";
    DrawnField<int> layer = 0;  // each change is counted for the renderers' ready draws
    const DataOrigin* origin = nullptr;  // where the data defined it; copies keep it; none when made by code

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }  // kept up to date on every change
    void SetActive(bool active);

    Scene* GetScene() const { return scene; }
    bool IsLive() const { return scene != nullptr; }
    SceneObject* Parent() const { return parent; }
    const ChildList& Children() const { return children; }
    const ComponentList& Components() const { return components; }

    template <class T> T* AddComponent();
    Component& AddComponent(std::unique_ptr<Component> component);
    // Room for this many components and children, for a copy that knows how many it will add.
    void Reserve(size_t componentCount, size_t childCount) {
        components.reserve(componentCount);
        children.reserve(childCount);
    }
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    // Building trees (loaders, copies): attaches a child without any lifecycle steps; the tree
    // is made live as a whole later.
    SceneObject& AdoptChild(std::unique_ptr<SceneObject> child);

private:
    friend class Transform;
    friend class Runtime;
    friend class Scene;
    std::unique_ptr<SceneObject> ReleaseChild(SceneObject& child);
    std::unique_ptr<SceneObject> DetachFromHierarchy();  // from its parent or its scene's roots
    void SetSceneInSubtree(Scene* newScene);
    void LinkTo(SceneObject* newParent);  // sets the parent link only; the caller moves ownership
    void RefreshActiveInHierarchy();  // after a change of this object's flag or parent
    void ActivityChanged();           // tells the watcher and the children

    Transform transform;
    // How many of its own components are behaviours: the walks that look for behaviours skip
    // the component lists of the many objects that have none. The walks over a subtree read
    // these three only, so they sit together. The flags fill the count's word: a track holds
    // thousands of objects, and each one's pooled block is 16 bytes smaller for it.
    uint32_t behaviourCount = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    ChildList children;
    ComponentList components;
    SceneObject* parent = nullptr;
    Scene* scene = nullptr;
};

template <class T>
T* SceneObject::AddComponent() {
    return static_cast<T*>(&AddComponent(std::make_unique<T>()));
}

namespace component_cast {

template <class T>
concept FinalWithOwnRecord = std::is_final_v<T> && std::is_same_v<typename T::RecordedClass, T>;

// Whether each registered type is a T, by the type's index: worked out by a dynamic_cast the first
// time a component of that type is asked about, then looked up. A component whose class has no
// type record of its own (it shares its base's) is always cast.
template <class T>
T* ByTypeRecord(Component* component) {
    enum Answer : signed char { UNKNOWN, IS, IS_NOT };
    static std::vector<Answer> answers;
    const TypeInfo& type = component->Type();
    if (!type.cppType || *type.cppType != typeid(*component)) return dynamic_cast<T*>(component);
    if (type.index >= answers.size()) answers.resize(type.index + 1, UNKNOWN);
    Answer& answer = answers[type.index];
    if (answer == UNKNOWN) answer = dynamic_cast<T*>(component) ? IS : IS_NOT;
    return answer == IS ? static_cast<T*>(component) : nullptr;
}

} // namespace component_cast

// The component as a T, or nullptr. A final type with a record of its own is recognised by it,
// which is one pointer compare; for a base type the answer is kept per type, since a
// dynamic_cast that fails walks the whole class tree.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (component_cast::FinalWithOwnRecord<T>) {
        return &component->Type() == &T::StaticType() ? static_cast<T*>(component) : nullptr;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        return component_cast::ByTypeRecord<T>(component);
    } else {
        return dynamic_cast<T*>(component);  // an interface beside Component
    }
}

template <class T>
const T* ComponentAs(const Component* component) {
    return ComponentAs<T>(const_cast<Component*>(component));
}

template <class T>
T* SceneObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return const_cast<Transform*>(&transform);
    } else {
        for (const auto& component : components) {
            if (T* found = ComponentAs<T>(component.get())) return found;
        }
        return nullptr;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& component : components) {
        if (T* found = ComponentAs<T>(component.get())) out.push_back(found);
    }
    for (const auto& child : children) child->GetComponentsInChildren(out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

} // namespace platform
