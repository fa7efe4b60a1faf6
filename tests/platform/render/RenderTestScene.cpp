/*
 * Builds small scenes in code for render tests: the constructor sets the shared screen size and
 * turns on colour recording, and the Add methods create scene objects that borrow the meshes and
 * materials kept here, so this scene must outlive any frame that draws them.
 */
#include "platform/render/RenderTestScene.h"

#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/Screen.h"

namespace testing_support {

using namespace platform;

RenderTestScene::RenderTestScene(int screenWidth, int screenHeight)
    : cube(PrimitiveMeshes::Cube()), plane(PrimitiveMeshes::Plane()) {
    Screen::SetSize(screenWidth, screenHeight);
    device.recordColors = true;
}

Material& RenderTestScene::NewMaterial(Color color) {
    // Each material has its own heap allocation, so references handed out earlier stay valid when
    // the vector grows.
    materials.push_back(std::make_unique<Material>());
    materials.back()->SetMainColor(color);
    return *materials.back();
}

Camera& RenderTestScene::AddCamera(Vector3 position, Vector3 eulerDegrees) {
    SceneObject& object = SceneObject::Create("Camera");
    object.tag = "MainCamera";
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(eulerDegrees);
    return *object.AddComponent<Camera>();
}

MeshRenderer& RenderTestScene::AddCube(Vector3 position, Material& material, int layer) {
    SceneObject& object = SceneObject::Create("Cube");
    object.layer = layer;
    object.GetTransform().SetPosition(position);
    auto* renderer = object.AddComponent<MeshRenderer>();
    renderer->mesh = cube.get();
    renderer->material = &material;
    return *renderer;
}

} // namespace testing_support
