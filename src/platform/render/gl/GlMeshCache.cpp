/*
 * Keeps GPU copies of meshes in step with their CPU data. Prepare finds the entry by object index,
 * checks it against the mesh's id and version, and has Upload fill it when they differ. The vertex
 * array remembers the per-vertex layout and the index buffer from upload, while BindInstances adds
 * the per-instance attributes anew for a draw.
 */
#include "platform/render/gl/GlApi.h"

#include "platform/render/gl/GlMeshCache.h"

#include "platform/render/Mesh.h"
#include "platform/render/RenderDevice.h"

#include <cstddef>
#include <vector>

namespace platform {
namespace {

// Interleaved as the lit shader reads it: position, normal, uv.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
};

std::vector<Vertex> Interleave(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.VertexCount());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 p = mesh.Positions()[i], n = mesh.Normals()[i];
        const Vector2 uv = mesh.Uvs()[i];
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}};
    }
    return vertices;
}

void VertexAttribute(GLuint location, GLint size, GLsizei stride, size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [index, entry] : entries) Free(entry);
}

const GlMeshCache::Entry& GlMeshCache::Prepare(const Mesh& mesh) {
    Entry& entry = entries[mesh.Id().index];
    // The map is keyed by index alone, so the entry may still hold the copy of another mesh that
    // had this index; the full id tells them apart.
    if (entry.mesh != mesh.Id()) {
        Free(entry);
        entry.mesh = mesh.Id();
    }
    // The vertex array is tested as well because a new entry starts at version 0, which could
    // equal the mesh's own.
    if (!entry.vertexArray || entry.version != mesh.Version()) Upload(mesh, entry);
    return entry;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    if (!entry.vertexArray) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    const std::vector<Vertex> vertices = Interleave(mesh);
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    VertexAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position), 0);
    VertexAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal), 0);
    VertexAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv), 0);
    // The index buffer binding is stored in the vertex array, so it is made while the array is
    // bound and needs no rebinding at draw time.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    entry.indexCount = static_cast<int>(mesh.Indices().size());
    entry.version = mesh.Version();
}

void GlMeshCache::BindInstances(unsigned buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix attribute takes four locations, one per column: column 2 goes to location 5 and
        // starts 2 * 4 * 4 = 32 bytes into the model matrix. Divisor 1 steps the data once per
        // instance rather than per vertex.
        VertexAttribute(3 + column, 4, sizeof(InstanceData), offsetof(InstanceData, model) + column * 4 * sizeof(float), 1);
    }
    VertexAttribute(7, 4, sizeof(InstanceData), offsetof(InstanceData, color), 1);
}

void GlMeshCache::Sweep() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (Object::Find(it->second.mesh)) {
            ++it;
        } else {
            Free(it->second);
            // erase returns the entry after the removed one, so the loop must not advance again.
            it = entries.erase(it);
        }
    }
}

void GlMeshCache::Free(Entry& entry) {
    if (!entry.vertexArray) return;
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    // Back to zero handles, so that a second Free does nothing and the next Prepare uploads.
    entry = {};
}

} // namespace platform
