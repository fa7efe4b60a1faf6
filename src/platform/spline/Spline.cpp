/*
 * Evaluates a chain of cubic Bezier curves through the nodes, by distance along them.
 * GetSampleAtDistance finds the curve and its parameter in a table of cumulative lengths, and
 * SampleCurve computes location, tangent and rotation there. The table is built lazily: the
 * setters raise `version`, and Length() rebuilds when it differs from `builtVersion`.
 */
#include "platform/spline/Spline.h"

#include "platform/data/Field.h"

#include <algorithm>

namespace platform {
namespace {

struct Bezier {
    Vector3 p0, p1, p2, p3;
    Vector3 At(float t) const {
        const float u = 1 - t;
        return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    }
    Vector3 Tangent(float t) const {
        const float u = 1 - t;
        return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
    }
};

// A node's direction is a point, not an offset. The incoming handle is that point mirrored through
// the node: with position 10 and direction 12 it lies at 8, so neighbouring curves meet with the
// same tangent.
Bezier CurveBetween(const SplineNode& a, const SplineNode& b) {
    return {a.position, a.direction, b.position * 2 - b.direction, b.position};
}

} // namespace

LIFESPAN_REGISTER_COMPONENT(Spline)

void SplineNode::Fields(FieldVisitor& f) {
    f("position", position);
    f("direction", direction);
    f("up", up);
}

void Spline::Fields(FieldVisitor& f) { f("nodes", nodes); }

void Spline::SetNodePosition(size_t index, Vector3 position) {
    nodes.at(index).position = position;
    ++version;
}

void Spline::SetNodeDirection(size_t index, Vector3 direction) {
    nodes.at(index).direction = direction;
    ++version;
}

void Spline::SetNodes(std::vector<SplineNode> newNodes) {
    nodes = std::move(newNodes);
    ++version;
}

void Spline::Rebuild() const {
    // The leading 0 keeps the table from being empty, so Length() is 0 with fewer than two nodes.
    lengths.assign(1, 0.0f);
    for (size_t c = 0; c + 1 < nodes.size(); ++c) {
        const Bezier curve = CurveBetween(nodes[c], nodes[c + 1]);
        Vector3 previous = curve.At(0);
        for (int s = 1; s <= STEPS_PER_CURVE; ++s) {
            const Vector3 point = curve.At(static_cast<float>(s) / STEPS_PER_CURVE);
            lengths.push_back(lengths.back() + Vector3::Distance(previous, point));
            previous = point;
        }
    }
    builtVersion = version;
}

float Spline::Length() const {
    if (builtVersion != version) Rebuild();
    return lengths.back();
}

SplineSample Spline::SampleCurve(size_t curve, float t, float distance) const {
    const Bezier bezier = CurveBetween(nodes[curve], nodes[curve + 1]);
    SplineSample sample;
    sample.location = bezier.At(t);
    Vector3 tangent = bezier.Tangent(t);
    // Where a handle coincides with its node the derivative is zero and has no direction; the line
    // between the nodes stands in.
    if (tangent.SqrMagnitude() < 1e-12f) tangent = nodes[curve + 1].position - nodes[curve].position;
    sample.tangent = tangent.Normalized();
    const Vector3 up = Vector3::Lerp(nodes[curve].up, nodes[curve + 1].up, t);
    sample.rotation = Quaternion::LookRotation(sample.tangent, up);
    sample.distance = distance;
    return sample;
}

SplineSample Spline::GetSampleAtDistance(float distance) const {
    if (nodes.size() < 2) {
        SplineSample only;
        if (!nodes.empty()) only.location = nodes[0].position;
        only.tangent = Vector3::Forward();
        return only;
    }
    // Length() also refreshes the table searched below, so it has to come first.
    const float total = Length();
    distance = std::clamp(distance, 0.0f, total);
    // The search starts at entry 1 so that step - 1 is valid. If the table began 0, 2, 5, distance
    // 3 would give step 2, start 2, span 3 and within 1/3.
    auto above = std::upper_bound(lengths.begin() + 1, lengths.end(), distance);
    // At the full length the search runs off the end; the cap picks the last step instead.
    const size_t step = std::min<size_t>(above - lengths.begin(), lengths.size() - 1);  // the step whose end passes distance
    const float start = lengths[step - 1], span = lengths[step] - start;
    const float within = span > 0 ? (distance - start) / span : 0;
    const size_t curve = (step - 1) / STEPS_PER_CURVE;
    const float t = (static_cast<float>((step - 1) % STEPS_PER_CURVE) + within) / STEPS_PER_CURVE;
    return SampleCurve(curve, t, distance);
}

} // namespace platform
