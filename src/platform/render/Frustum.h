#pragma once
// The six planes of a camera's view volume in world space, for culling by bounding spheres and
// by boxes around many of them.
//
//   Frustum frustum = Frustum::FromMatrix(camera.ProjectionMatrix() * camera.ViewMatrix());
//   if (frustum.IntersectsSphere(centre, radius)) ...
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/Bounds.h"

namespace platform {

class Frustum {
public:
    // From a world-to-GL-clip-space matrix.
    static Frustum FromMatrix(const Matrix4x4& viewProjection);
    // True when any part of the sphere may be inside (a sphere near a corner can pass).
    bool IntersectsSphere(Vector3 centre, float radius) const;
    enum class Overlap { Outside, Partly, Inside };
    // Where a box lies: Outside when it is wholly behind one plane, Inside when wholly in front
    // of all six. Every sphere within an Outside box fails IntersectsSphere, every one within an
    // Inside box passes it.
    Overlap Classify(const Bounds& box) const;

private:
    struct Plane {
        Vector3 normal;  // unit length, pointing into the volume
        float distance = 0;
    };
    Plane planes[6];
};

} // namespace platform
