#pragma once
// The built-in shapes, centred on their origin, in the sizes scene data expects:
//   Cube      1 x 1 x 1, flat faces
//   Sphere    radius 0.5, smooth
//   Cylinder  radius 0.5, height 2 along y, smooth sides and flat caps
//   Capsule   radius 0.5, height 2 along y, smooth
//   Plane     10 x 10 in x and z, facing up, 10 x 10 cells
//   Quad      1 x 1 in x and y, facing -z (towards a camera that looks along +z)
// InstallBuiltinMeshes adds them to a resource store under those names, so that scene data
// names them "@Cube", "@Sphere", ...; the app and tests call it once after making the store.
#include "platform/render/Mesh.h"

#include <memory>

namespace platform {

class Resources;

struct PrimitiveMeshes {
    static std::unique_ptr<Mesh> Cube();
    static std::unique_ptr<Mesh> Sphere(int segments = 24, int rings = 16);
    static std::unique_ptr<Mesh> Cylinder(int segments = 24);
    static std::unique_ptr<Mesh> Capsule(int segments = 24, int ringsPerCap = 8);
    static std::unique_ptr<Mesh> Plane();
    static std::unique_ptr<Mesh> Quad();
};

void InstallBuiltinMeshes(Resources& resources);

} // namespace platform
