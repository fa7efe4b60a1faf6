/*
 * Measures each instance's size on the screen and files it under the coarsest mesh of the chain
 * allowed at that size. SetCamera must come before Split, since the sizes rest on the matrix and
 * scale it stores. Each Split reuses the lists of the one before, so those have to be drawn first.
 */
#include "platform/render/FarStandInSplit.h"

#include "platform/render/Bounds.h"
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

float LongestAxis(const Matrix4x4& model) {
    const Vector3 x{model.m[0], model.m[1], model.m[2]}, y{model.m[4], model.m[5], model.m[6]};
    const Vector3 z{model.m[8], model.m[9], model.m[10]};
    return std::sqrt(std::max({x.SqrMagnitude(), y.SqrMagnitude(), z.SqrMagnitude()}));
}

} // namespace

void FarStandInSplit::SetCamera(const CameraPass& pass) {
    viewProjection = pass.projection * pass.view;
    // Absolute, so a projection that flips y still gives a positive scale. With a focal scale of 1
    // and a rect 1080 high, one unit at w = 1 covers 540 pixels.
    pixelsPerUnit = std::abs(pass.projection(1, 1)) * pass.pixelRect.height * 0.5f;
}

size_t FarStandInSplit::Split(const Mesh& mesh, std::span<const InstanceSpan> spans) {
    StartChain(mesh);
    for (const InstanceSpan& span : spans) {
        for (const InstanceData& instance : std::span(span.first, span.count)) {
            tiers[TierOf(ScreenRadius(mesh.GetBounds(), instance.model))].instances.push_back(instance);
        }
    }
    return tierCount;
}

void FarStandInSplit::StartChain(const Mesh& mesh) {
    tierCount = 0;
    for (const Mesh* link = &mesh; link; link = link->FarStandIn()) {
        // Slots past tierCount keep old data from a longer chain, so only tierCount bounds the
        // valid ones.
        if (tierCount == tiers.size()) tiers.emplace_back();
        tiers[tierCount].mesh = link;
        tiers[tierCount++].instances.clear();
    }
}

// The last mesh of the chain whose pixel limit the radius is within; each limit is below the
// one before, so the walk stops at the first it is not.
size_t FarStandInSplit::TierOf(float screenRadius) const {
    // With limits of 40 and 10 pixels, a radius of 25 gives tier 1, 8 gives tier 2, and infinity
    // stays at the full mesh.
    size_t tier = 0;
    while (tier + 1 < tierCount && screenRadius <= tiers[tier].mesh->FarStandInPixels()) ++tier;
    return tier;
}

float FarStandInSplit::ScreenRadius(const Bounds& bounds, const Matrix4x4& model) const {
    const Vector3 centre = model.MultiplyPoint3x4(bounds.center);
    const float radius = bounds.extents.Magnitude() * LongestAxis(model);
    // Clip w is the distance along the view axis (1 for an orthographic camera).
    const float w = viewProjection(3, 0) * centre.x + viewProjection(3, 1) * centre.y + viewProjection(3, 2) * centre.z +
                    viewProjection(3, 3);
    // The root is how fast w changes per world unit, so this is w at the sphere's nearest point:
    // at a rate of 1, w = 10 and radius 2 give 8.
    const float nearest = w - radius * std::sqrt(viewProjection(3, 0) * viewProjection(3, 0) +
                                                 viewProjection(3, 1) * viewProjection(3, 1) +
                                                 viewProjection(3, 2) * viewProjection(3, 2));
    if (nearest <= 0) return std::numeric_limits<float>::infinity();
    return radius * pixelsPerUnit / nearest;
}

} // namespace platform
