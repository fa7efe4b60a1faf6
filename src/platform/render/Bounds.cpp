/*
 * Builds, moves and tests boxes stored as centre and half-size; corners are worked out only where
 * a test needs them, and Enclosing returns to the stored form through FromMinMax.
 */
#include "platform/render/Bounds.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool Bounds::Contains(Vector3 point) const {
    const Vector3 min = Min(), max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

Bounds Bounds::Enclosing(const Vector3* points, size_t count) {
    if (count == 0) return {};
    // Starting from the first point, not from zero, keeps the box of a far-off cloud from
    // stretching to the origin.
    Vector3 min = points[0], max = points[0];
    for (size_t i = 1; i < count; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::min(min[axis], points[i][axis]);
            max[axis] = std::max(max[axis], points[i][axis]);
        }
    }
    return FromMinMax(min, max);
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    // Each world axis gathers the absolute contributions of the three local half-sizes.
    Vector3 worldExtents;
    // Absolute values keep opposite signs from cancelling: half-sizes (1, 1, 1) turned 45 degrees
    // about z give 0.707 + 0.707 = 1.414 along x and y, and 1 along z.
    for (int row = 0; row < 3; ++row) {
        worldExtents[row] = std::fabs(matrix(row, 0)) * extents.x + std::fabs(matrix(row, 1)) * extents.y +
                            std::fabs(matrix(row, 2)) * extents.z;
    }
    return {matrix.MultiplyPoint3x4(center), worldExtents};
}

} // namespace platform
