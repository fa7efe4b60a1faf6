#pragma once
// The six planes of a camera's view volume in world space, for culling by bounding spheres.
//
//   Frustum frustum = Frustum::FromMatrix(camera.ProjectionMatrix() * camera.ViewMatrix());
//   if (frustum.IntersectsSphere(centre, radius)) ...
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace platform {

class Frustum {
public:
    // From a world-to-GL-clip-space matrix.
    static Frustum FromMatrix(const Matrix4x4& viewProjection);
    // True when any part of the sphere may be inside (a sphere near a corner can pass).
    bool IntersectsSphere(Vector3 centre, float radius) const;

private:
    struct Plane {
        Vector3 normal;  // unit length, pointing into the volume
        float distance = 0;
    };
    Plane planes[6];
};

} // namespace platform
