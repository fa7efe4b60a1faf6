#pragma once
// GPU copies of meshes: a vertex array per mesh with its vertex and index buffers, and the
// per-instance attributes (model matrix, colour) read from the device's shared instance buffer.
// A mesh is uploaded the first time it is drawn and again whenever its version changes; copies
// of meshes that no longer exist are freed by Sweep. Call with a current context.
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

    explicit GlMeshCache(unsigned instanceBuffer);
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const Entry& Prepare(const Mesh& mesh);  // uploads when new or changed
    void Sweep();                            // frees the copies of meshes that are gone

private:
    void Upload(const Mesh& mesh, Entry& entry);
    void BindInstanceAttributes() const;
    static void Free(Entry& entry);

    unsigned instanceBuffer;
    std::unordered_map<uint32_t, Entry> entries;  // by object index
};

} // namespace platform
