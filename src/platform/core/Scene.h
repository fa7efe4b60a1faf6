#pragma once
// A scene: a named list of root objects. The runtime holds the active scene and the persistent
// scene, where objects marked to persist across scene loads live.
#include "platform/core/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scene {
public:
    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }

    // The first object with this name, searched depth first; nullptr when there is none.
    SceneObject* Find(std::string_view objectName) const;

private:
    friend class Runtime;
    friend class SceneObject;
    friend class Transform;
    std::string name;
    int buildIndex;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

} // namespace platform
