#include "platform/render/BatchQueue.h"

#include "platform/core/VectorSteps.h"
#include "platform/render/Material.h"

#include <algorithm>

namespace platform {
namespace {

// More remembered pairs than this and the empty ones are dropped, so that meshes and
// materials that are gone do not pile up.
constexpr size_t KEPT_GROUPS = 64;

} // namespace

void BatchQueue::Clear(Vector3 cameraPosition) {
    eye = cameraPosition;
    for (Group& group : groups) group.instances.clear();
}

void BatchQueue::Add(const Mesh& mesh, const Material& material, const Matrix4x4& model) {
    Group& group = GroupFor(mesh, material);
    const Vector3 offset = Vector3{model(0, 3), model(1, 3), model(2, 3)} - eye;
    const float distance = Vector3::Dot(offset, offset);
    if (group.instances.empty()) {
        group.material = &material;
        group.nearest = distance;
    }
    group.nearest = std::min(group.nearest, distance);
    group.instances.push_back({model, material.MainColor()});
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
    groups.push_back({&mesh, textured, nullptr, 0, {}});
    return groups.back();
}

int BatchQueue::Submit(RenderDevice& device) {
    order.clear();
    for (const Group& group : groups) {
        if (!group.instances.empty()) order.push_back(&group);
    }
    InsertionSort(order, [](const Group* a, const Group* b) { return a->nearest < b->nearest; });
    for (const Group* group : order) device.DrawInstanced({group->mesh, group->material, group->instances.data(), group->instances.size()});
    if (groups.size() > KEPT_GROUPS) DropStaleGroups();
    return static_cast<int>(order.size());
}

void BatchQueue::DropStaleGroups() {
    std::erase_if(groups, [](const Group& group) { return group.instances.empty(); });
    lastGroup = 0;
}

size_t BatchQueue::InstanceCount() const {
    size_t count = 0;
    for (const Group& group : groups) count += group.instances.size();
    return count;
}

} // namespace platform
