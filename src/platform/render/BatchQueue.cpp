#include "platform/render/BatchQueue.h"

#include "platform/core/VectorSteps.h"
#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// More remembered pairs than this and the empty ones are dropped, so that meshes and
// materials that are gone do not pile up.
constexpr size_t KEPT_GROUPS = 64;

// From `point` to the nearest point of the box, squared: a bound below every distance to the
// points within.
float SquaredDistance(const Bounds& box, Vector3 point) {
    const Vector3 low = box.Min(), high = box.Max();
    const Vector3 nearest{std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y),
                          std::clamp(point.z, low.z, high.z)};
    const Vector3 offset = nearest - point;
    return Vector3::Dot(offset, offset);
}

} // namespace

void BatchQueue::Clear(Vector3 cameraPosition) {
    eye = cameraPosition;
    for (Group& group : groups) {
        group.pieces.clear();
        group.singles.clear();
        group.placedSingles = 0;
        group.count = 0;
    }
}

void BatchQueue::Add(const Mesh& mesh, const Material& material, const Matrix4x4& model, Vector3 centre,
                     float radius) {
    Group& group = Open(mesh, material);
    const Vector3 offset = centre - eye;
    const float gap = std::max(std::sqrt(Vector3::Dot(offset, offset)) - radius, 0.0f);
    group.nearest = std::min(group.nearest, gap * gap);
    group.singles.push_back({model, material.MainColor()});
    ++group.count;
}

// The singles that came since the last piece become a piece before the run; a run that goes on
// where the group's last one ends (a bucket's runs of one mesh) joins it.
void BatchQueue::Add(const Mesh& mesh, const Material& material, const InstanceData* instances, size_t count,
                     const Bounds& origins) {
    Group& group = Open(mesh, material);
    if (SquaredDistance(origins, eye) < group.nearest) group.nearest = NearestIn(instances, count, group.nearest);
    group.count += count;
    if (group.placedSingles < group.singles.size()) {
        group.pieces.push_back({nullptr, group.placedSingles, group.singles.size() - group.placedSingles});
        group.placedSingles = group.singles.size();
    } else if (!group.pieces.empty() && group.pieces.back().first &&
               group.pieces.back().first + group.pieces.back().count == instances) {
        group.pieces.back().count += count;
        return;
    }
    group.pieces.push_back({instances, 0, count});
}

// The group, its material and nearest distance set afresh if this is its first instance of the frame.
BatchQueue::Group& BatchQueue::Open(const Mesh& mesh, const Material& material) {
    Group& group = GroupFor(mesh, material);
    if (group.count == 0) {
        group.material = &material;
        group.nearest = std::numeric_limits<float>::infinity();
    }
    return group;
}

float BatchQueue::NearestIn(const InstanceData* instances, size_t count, float nearest) const {
    for (size_t i = 0; i < count; ++i) {
        const Vector3 offset = instances[i].Position() - eye;
        nearest = std::min(nearest, Vector3::Dot(offset, offset));
    }
    return nearest;
}

// A material that names a texture gone since draws untextured, in a group of its own.
BatchQueue::Group& BatchQueue::GroupFor(const Mesh& mesh, const Material& material) {
    const Material* textured = material.NamesMainTexture() ? &material : nullptr;
    if (lastGroup < groups.size() && groups[lastGroup].mesh == &mesh && groups[lastGroup].textured == textured) {
        return groups[lastGroup];
    }
    return FindGroup(mesh, textured);
}

BatchQueue::Group& BatchQueue::FindGroup(const Mesh& mesh, const Material* textured) {
    for (lastGroup = 0; lastGroup < groups.size(); ++lastGroup) {
        if (groups[lastGroup].mesh == &mesh && groups[lastGroup].textured == textured) return groups[lastGroup];
    }
    groups.push_back({&mesh, textured, nullptr, 0, {}, {}, 0, 0});
    return groups.back();
}

int BatchQueue::Submit(RenderDevice& device) {
    order.clear();
    for (const Group& group : groups) {
        if (group.count > 0) order.push_back(&group);
    }
    InsertionSort(order, [](const Group* a, const Group* b) { return a->nearest < b->nearest; });
    for (const Group* group : order) {
        spans.clear();
        for (const Piece& piece : group->pieces) {
            spans.push_back({piece.first ? piece.first : group->singles.data() + piece.own, piece.count});
        }
        const size_t lastSingles = group->singles.size() - group->placedSingles;
        if (lastSingles > 0) spans.push_back({group->singles.data() + group->placedSingles, lastSingles});
        device.DrawInstanced({group->mesh, group->material, spans, group->count});
    }
    if (groups.size() > KEPT_GROUPS) DropStaleGroups();
    return static_cast<int>(order.size());
}

void BatchQueue::DropStaleGroups() {
    std::erase_if(groups, [](const Group& group) { return group.count == 0; });
    lastGroup = 0;
}

size_t BatchQueue::InstanceCount() const {
    size_t count = 0;
    for (const Group& group : groups) count += group.count;
    return count;
}

} // namespace platform
