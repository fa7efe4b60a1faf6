#pragma once
// Groups what one camera sees by (mesh, material), so that each pair becomes one instanced
// draw. The groups and their instance arrays are kept from frame to frame: a steady scene
// allocates nothing.
#include "platform/render/RenderDevice.h"

#include <vector>

namespace platform {

class BatchQueue {
public:
    void Clear();  // empties every group, keeping its memory
    void Add(const Mesh& mesh, const Material& material, const Matrix4x4& model);
    // One DrawInstanced per non-empty group, in the order the groups were first seen; returns
    // how many were drawn.
    int Submit(RenderDevice& device);
    size_t InstanceCount() const;

private:
    struct Group {
        const Mesh* mesh;
        const Material* material;
        std::vector<InstanceData> instances;
    };
    Group& GroupFor(const Mesh& mesh, const Material& material);
    void DropStaleGroups();

    std::vector<Group> groups;
    size_t lastGroup = 0;  // consecutive renderers usually share a pair
};

} // namespace platform
