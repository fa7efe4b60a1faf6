#pragma once
// GPU copies of meshes: a vertex array per mesh with its vertex and index buffers. A mesh is
// uploaded the first time it is drawn and again whenever its version changes; copies of meshes
// that no longer exist are freed by Sweep. Each draw points the bound vertex array's
// per-instance attributes (model matrix, colour) at that draw's instance buffer with
// BindInstances. Call with a current context.
#include "platform/core/Object.h"

#include <cstdint>
#include <unordered_map>

namespace platform {

class Mesh;

class GlMeshCache {
public:
    struct Entry {
        ObjectId mesh;
        uint32_t version = 0;
        unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const Entry& Prepare(const Mesh& mesh);  // uploads when new or changed
    void Sweep();                            // frees the copies of meshes that are gone
    // Instances (InstanceData) for the vertex array bound now come from `buffer`.
    static void BindInstances(unsigned buffer);

private:
    void Upload(const Mesh& mesh, Entry& entry);
    static void Free(Entry& entry);

    std::unordered_map<uint32_t, Entry> entries;  // by object index
};

} // namespace platform
