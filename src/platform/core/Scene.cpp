/*
 * Looks up an object by name, taking the roots in list order and each object before its children;
 * inactive objects count too, and a miss walks every tree.
 */
#include "platform/core/Scene.h"

namespace platform {
namespace {

SceneObject* FindIn(const SceneObject& object, std::string_view name) {
    if (object.name == name) return const_cast<SceneObject*>(&object);
    for (const auto& child : object.Children()) {
        if (SceneObject* found = FindIn(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

Scene::~Scene() = default;

SceneObject* Scene::Find(std::string_view objectName) const {
    for (const auto& root : roots) {
        if (SceneObject* found = FindIn(*root, objectName)) return found;
    }
    return nullptr;
}

} // namespace platform
