#pragma once
// An axis-aligned box by its centre and half-size, in the space of whoever holds it: a mesh's
// bounds are in its own space, a renderer's in world space.
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

#include <cstddef>

namespace platform {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size along each axis, never negative

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    bool Contains(Vector3 point) const;  // faces count as inside

    static Bounds FromMinMax(Vector3 min, Vector3 max);
    // The smallest box holding every point; an empty list gives a zero box at the origin.
    static Bounds Enclosing(const Vector3* points, size_t count);
    // The axis-aligned box around this box moved by an affine matrix.
    Bounds Transformed(const Matrix4x4& matrix) const;
};

} // namespace platform
