/*
 * Gathers vertices and indices, then hands them over in one go. Faces are built from quads and
 * quads from triangles, so the corner order passed in decides which way the triangles wind.
 */
#include "platform/render/MeshBuilder.h"

#include "platform/render/Mesh.h"

namespace platform {

uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    positions.push_back(position);
    normals.push_back(normal.Normalized());
    uvs.push_back(uv);
    return static_cast<uint32_t>(positions.size() - 1);
}

// Indices are not checked here; Mesh::SetGeometry refuses those out of range at build time.
void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

void MeshBuilder::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::AddFace(Vector3 corner, Vector3 right, Vector3 up, Vector2 uvMin, Vector2 uvMax) {
    // Right (1, 0, 0) and up (0, 1, 0) give (0, 0, -1): the face looks towards -z.
    const Vector3 normal = Vector3::Cross(up, right).Normalized();
    const uint32_t bottomLeft = AddVertex(corner, normal, uvMin);
    const uint32_t topLeft = AddVertex(corner + up, normal, {uvMin.x, uvMax.y});
    const uint32_t topRight = AddVertex(corner + up + right, normal, uvMax);
    const uint32_t bottomRight = AddVertex(corner + right, normal, {uvMax.x, uvMin.y});
    AddQuad(bottomLeft, topLeft, topRight, bottomRight);
}

bool MeshBuilder::Build(Mesh& mesh) {
    const bool built = mesh.SetGeometry(std::move(positions), std::move(normals), std::move(uvs), std::move(indices));
    // A moved-from vector has unspecified contents, so clearing is what makes the builder
    // reusable, after a refusal too.
    positions.clear();
    normals.clear();
    uvs.clear();
    indices.clear();
    return built;
}

} // namespace platform
