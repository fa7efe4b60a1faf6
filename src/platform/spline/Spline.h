#pragma once
// A curve through an ordered list of nodes. Each node has a position and a direction: the point
// the curve heads for as it leaves the node (it arrives from the mirror point). Between two nodes
// the curve is a cubic Bezier. Positions are in the spline object's own space; a spline whose
// object sits at the origin with no rotation works in world space.
//
//   SplineSample s = spline->GetSampleAtDistance(15);   // location and rotation 15 units along
//
// Changing a node changes the curve and its length at once; Version() rises so that followers
// (rail tilers) know to refresh.
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace platform {

struct SplineNode {
    Vector3 position;
    Vector3 direction;
    Vector3 up = Vector3::Up();
    void Fields(FieldVisitor& f);
};

struct SplineSample {
    Vector3 location;
    Vector3 tangent;     // unit, along the curve
    Quaternion rotation; // forward along the tangent, up as near the nodes' up as it can
    float distance = 0;
};

class Spline final : public Component {
    LIFESPAN_TYPE(Spline)
public:
    const std::vector<SplineNode>& Nodes() const { return nodes; }
    void SetNodePosition(size_t index, Vector3 position);
    void SetNodeDirection(size_t index, Vector3 direction);
    void SetNodes(std::vector<SplineNode> newNodes);

    float Length() const;
    // Clamped to [0, Length()]. A spline of fewer than two nodes samples its only node (or the origin).
    SplineSample GetSampleAtDistance(float distance) const;
    uint32_t Version() const { return version; }

    void Fields(FieldVisitor& f) override;

private:
    static constexpr int STEPS_PER_CURVE = 64;  // arc-length table resolution: samples land within 0.01 units
    void Rebuild() const;
    SplineSample SampleCurve(size_t curve, float t, float distance) const;

    std::vector<SplineNode> nodes;
    uint32_t version = 1;
    // Cumulative arc length at each step of each curve, rebuilt after a change.
    mutable std::vector<float> lengths;
    mutable uint32_t builtVersion = 0;
};

} // namespace platform
