#include "platform/render/BatchQueue.h"

#include "platform/render/Material.h"

namespace platform {
namespace {

// More remembered pairs than this and the empty ones are dropped, so that meshes and
// materials that are gone do not pile up.
constexpr size_t KEPT_GROUPS = 64;

} // namespace

void BatchQueue::Clear() {
    for (Group& group : groups) group.instances.clear();
    lastMaterial = nullptr;  // a material may have gained or lost its texture since
}

void BatchQueue::Add(const Mesh& mesh, const Material& material, const Matrix4x4& model) {
    Group& group = GroupFor(mesh, material);
    if (group.instances.empty()) group.material = &material;
    group.instances.push_back({model, material.MainColor()});
}

BatchQueue::Group& BatchQueue::GroupFor(const Mesh& mesh, const Material& material) {
    if (lastGroup < groups.size() && groups[lastGroup].mesh == &mesh && lastMaterial == &material) {
        return groups[lastGroup];
    }
    lastMaterial = &material;
    return FindGroup(mesh, material.MainTexture() ? &material : nullptr);
}

BatchQueue::Group& BatchQueue::FindGroup(const Mesh& mesh, const Material* textured) {
    for (lastGroup = 0; lastGroup < groups.size(); ++lastGroup) {
        if (groups[lastGroup].mesh == &mesh && groups[lastGroup].textured == textured) return groups[lastGroup];
    }
    groups.push_back({&mesh, textured, nullptr, {}});
    return groups.back();
}

int BatchQueue::Submit(RenderDevice& device) {
    int drawn = 0;
    for (const Group& group : groups) {
        if (group.instances.empty()) continue;
        device.DrawInstanced({group.mesh, group.material, group.instances.data(), group.instances.size()});
        ++drawn;
    }
    if (groups.size() > KEPT_GROUPS) DropStaleGroups();
    return drawn;
}

void BatchQueue::DropStaleGroups() {
    std::erase_if(groups, [](const Group& group) { return group.instances.empty(); });
    lastGroup = 0;
    lastMaterial = nullptr;
}

size_t BatchQueue::InstanceCount() const {
    size_t count = 0;
    for (const Group& group : groups) count += group.instances.size();
    return count;
}

} // namespace platform
