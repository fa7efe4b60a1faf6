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
    static constexpr unsigned ALL_PLANES = 0x3F;  // bit i for plane i
    // True when any part of the sphere may be inside, as far as the planes in `planes` tell (a
    // sphere near a corner can pass).
    bool IntersectsSphere(Vector3 centre, float radius, unsigned planes = ALL_PLANES) const;
    enum class Overlap { Outside, Partly, Inside };
    // Where a box lies, as far as the planes in `planes` tell: Outside when it is wholly behind
    // one, Inside when wholly in front of all, otherwise Partly, with a bit set in `crossed` for
    // each plane it reaches across. Every sphere within an Outside box fails IntersectsSphere,
    // every one within an Inside box passes it, and one within a Partly box passes it if it
    // passes the crossed planes.
    Overlap Classify(const Bounds& box, unsigned& crossed, unsigned planes = ALL_PLANES) const;

private:
    struct Plane {
        Vector3 normal;  // unit length, pointing into the volume
        float distance = 0;
        Vector3 reach;   // the normal's components made positive: a box's half-size projects on it
    };
    Plane planes[6];
};

} // namespace platform
