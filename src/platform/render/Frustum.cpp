#include "platform/render/Frustum.h"

#include <cmath>
#include <initializer_list>

namespace platform {

// Each plane comes from a pair of clip-space inequalities -w <= x, y, z <= w: the last row of
// the matrix plus or minus one of the first three.
Frustum Frustum::FromMatrix(const Matrix4x4& m) {
    Frustum frustum;
    int next = 0;
    for (int row = 0; row < 3; ++row) {
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 normal{m(3, 0) + sign * m(row, 0), m(3, 1) + sign * m(row, 1), m(3, 2) + sign * m(row, 2)};
            const float length = normal.Magnitude();
            const float distance = m(3, 3) + sign * m(row, 3);
            const Vector3 unit = length > 0 ? normal / length : Vector3{};
            frustum.planes[next++] = {unit, length > 0 ? distance / length : 0,
                                      {std::fabs(unit.x), std::fabs(unit.y), std::fabs(unit.z)}};
        }
    }
    return frustum;
}

bool Frustum::IntersectsSphere(Vector3 centre, float radius, unsigned planes) const {
    for (unsigned i = 0; i < 6; ++i) {
        const Plane& plane = this->planes[i];
        if ((planes >> i & 1) && Vector3::Dot(plane.normal, centre) + plane.distance < -radius) return false;
    }
    return true;
}

// The box's reach towards a plane is its half-size projected on the plane's normal.
Frustum::Overlap Frustum::Classify(const Bounds& box, unsigned& crossed, unsigned tested) const {
    crossed = 0;
    for (unsigned i = 0; i < 6; ++i) {
        if (!(tested >> i & 1)) continue;
        const Plane& plane = planes[i];
        const float centre = Vector3::Dot(plane.normal, box.center) + plane.distance;
        const float reach = Vector3::Dot(plane.reach, box.extents);
        if (centre < -reach) return Overlap::Outside;
        if (centre < reach) crossed |= 1u << i;
    }
    return crossed ? Overlap::Partly : Overlap::Inside;
}

} // namespace platform
