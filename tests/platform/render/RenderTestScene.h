#pragma once
// A bare runtime with the built-in meshes and a few materials, for headless render tests:
// objects are made in code, frames go through a SceneRenderer into a NullRenderDevice.
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/SceneRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class RenderTestScene {
public:
    explicit RenderTestScene(int screenWidth = 540, int screenHeight = 960);

    platform::Material& NewMaterial(platform::Color color);
    // A camera at `position` looking along `eulerDegrees`, tagged "MainCamera".
    platform::Camera& AddCamera(platform::Vector3 position, platform::Vector3 eulerDegrees = {});
    platform::MeshRenderer& AddCube(platform::Vector3 position, platform::Material& material, int layer = 0);
    void RenderFrame() { renderer.RenderFrame(); }

    platform::Runtime runtime;
    std::unique_ptr<platform::Mesh> cube, plane;
    platform::NullRenderDevice device;
    platform::SceneRenderer renderer{device};

private:
    std::vector<std::unique_ptr<platform::Material>> materials;
};

} // namespace testing_support
