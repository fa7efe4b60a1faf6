#pragma once
// Builds scene objects from JSON: scene files (data/scenes/NAME.json, {"objects": [...]}),
// template files (data/templates/NAME.json, one object) and data assets
// (data/assets/NAME.json, {"type": ..., fields}). The shape of the files is documented in
// data/README.md. Bad data gets one message naming the file, the path inside it and what was
// expected, and then a fallback (a field keeps its start value, an unknown component is left
// out); nothing throws.
#include "platform/core/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Asset;
class Resources;

struct SceneLoader {
    static bool BuildScene(const std::string& path, std::vector<std::unique_ptr<SceneObject>>& roots, Resources& resources);
    static std::unique_ptr<SceneObject> BuildTemplate(const std::string& path, Resources& resources);
    static std::unique_ptr<Asset> BuildAsset(const std::string& path, const std::string& name, Resources& resources);
};

} // namespace platform
