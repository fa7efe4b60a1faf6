/*
 * Decides whether two world shapes overlap: a cheap comparison of axis-aligned bounds comes first,
 * then an exact test chosen by the two kinds of shape. The comparisons are strict, so shapes that
 * merely touch do not overlap.
 */
#include "platform/physics/Overlap.h"

#include <cmath>

namespace platform {
namespace {

bool SphereSphere(const WorldShape& a, const WorldShape& b) {
    const float reach = a.radius + b.radius;
    return (a.center - b.center).SqrMagnitude() < reach * reach;
}

bool SphereBox(const WorldShape& sphere, const WorldShape& box) {
    const Vector3 d = sphere.center - box.center;
    Vector3 closest = box.center;
    // Clamping the offset along each box axis to the half size gives the box's point nearest the
    // sphere's center: with a half size of 1, an offset of 3 becomes 1 and one of 0.5 stays.
    for (int i = 0; i < 3; ++i) {
        float along = Vector3::Dot(d, box.axes[i]);
        along = std::fmax(-box.halfExtents[i], std::fmin(box.halfExtents[i], along));
        closest += box.axes[i] * along;
    }
    return (sphere.center - closest).SqrMagnitude() < sphere.radius * sphere.radius;
}

float ProjectedRadius(const WorldShape& box, Vector3 axis) {
    float r = 0;
    for (int i = 0; i < 3; ++i) r += box.halfExtents[i] * std::fabs(Vector3::Dot(box.axes[i], axis));
    return r;
}

bool SeparatedAlong(const WorldShape& a, const WorldShape& b, Vector3 axis) {
    if (axis.SqrMagnitude() < 1e-10f) return false;  // parallel edges give no axis
    const float distance = std::fabs(Vector3::Dot(b.center - a.center, axis));
    // The axis need not have unit length, since both sides grow with it alike.
    return distance >= ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
}

bool BoxBox(const WorldShape& a, const WorldShape& b) {
    for (int i = 0; i < 3; ++i) {
        if (SeparatedAlong(a, b, a.axes[i]) || SeparatedAlong(a, b, b.axes[i])) return false;
    }
    // Face axes alone miss boxes that pass each other edge to edge, so the nine cross products of
    // their axes are tried too.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (SeparatedAlong(a, b, Vector3::Cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

} // namespace

bool BoundsOverlap(const WorldShape& a, const WorldShape& b) {
    return a.boundsMin.x < b.boundsMax.x && b.boundsMin.x < a.boundsMax.x && a.boundsMin.y < b.boundsMax.y &&
           b.boundsMin.y < a.boundsMax.y && a.boundsMin.z < b.boundsMax.z && b.boundsMin.z < a.boundsMax.z;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (!BoundsOverlap(a, b)) return false;
    if (a.isSphere && b.isSphere) return SphereSphere(a, b);
    if (a.isSphere) return SphereBox(a, b);
    if (b.isSphere) return SphereBox(b, a);
    return BoxBox(a, b);
}

} // namespace platform
