/*
 * Keeps the tree of scene objects, in which each object owns its children, and the active state
 * cached in each object. Linking to a parent or switching an object recomputes its cached flag,
 * and a change travels down through the children. AdoptChild builds trees without a scene and
 * calls no runtime; on live objects, SetActive and AddComponent tell the runtime once the object's
 * own state is settled.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <cassert>

namespace platform {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) { transform.owner = this; }

SceneObject::~SceneObject() {
    // Children and components go first, so that their destructors still see a whole parent.
    children.clear();
    // Cleared by hand, as members die in reverse order of declaration, which would end the
    // components before the children.
    components.clear();
}

SceneObject& SceneObject::Create(std::string name) {
    return Runtime::Current().Attach(std::make_unique<SceneObject>(std::move(name)));
}

void SceneObject::LinkTo(SceneObject* newParent) {
    parent = newParent;
    transform.BasisChanged();
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const bool was = activeInHierarchy;
    // Reads the parent's cached flag, so the parent must be settled first: activeSelf true under
    // an inactive parent gives false.
    activeInHierarchy = activeSelf && (!parent || parent->activeInHierarchy);
    // Every child already agrees with this object's old value, so only a change goes down.
    if (was != activeInHierarchy) ActivityChanged();
}

// Apart from the step above, which is small enough to be inlined where a copy is attached.
[[gnu::noinline]] void SceneObject::ActivityChanged() {
    if (transform.watcher) transform.watcher->ActivityChanged(transform);
    for (const auto& child : children) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActiveInHierarchy();
    if (IsLive()) Runtime::Current().RefreshSubtree(*this);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    assert(!dynamic_cast<Transform*>(component.get()) && "every object has its transform already");
    component->owner = this;
    if (component->AsBehaviour()) ++behaviourCount;
    // Taken before the move below, which leaves the pointer null.
    Component& added = *component;
    components.push_back(std::move(component));
    if (IsLive()) Runtime::Current().OnComponentAdded(added);
    return added;
}

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    assert(!IsLive() && !child->IsLive() && "AdoptChild builds trees that are not live yet; use SetParent");
    children.push_back(std::move(child));
    children.back()->LinkTo(this);
    return *children.back();
}

std::unique_ptr<SceneObject> SceneObject::ReleaseChild(SceneObject& child) {
    auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &child; });
    assert(it != children.end() && "not a child of this object");
    std::unique_ptr<SceneObject> released = std::move(*it);
    children.erase(it);
    // With no parent only its own flag counts, so an object with activeSelf true leaving an
    // inactive parent turns active here. Its scene pointer stays as it was.
    released->LinkTo(nullptr);
    return released;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromHierarchy() {
    if (parent) return parent->ReleaseChild(*this);
    auto& roots = scene->roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == this; });
    assert(it != roots.end() && "a root object is missing from its scene's list");
    std::unique_ptr<SceneObject> released = std::move(*it);
    roots.erase(it);
    return released;
}

// Changes the scene pointers only, and IsLive with them; the lists of roots are left to the
// caller.
void SceneObject::SetSceneInSubtree(Scene* newScene) {
    scene = newScene;
    for (const auto& child : children) child->SetSceneInSubtree(newScene);
}

} // namespace platform
