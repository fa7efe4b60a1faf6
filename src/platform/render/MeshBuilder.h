#pragma once
// Collects vertices and triangles for a mesh made by code. Quads and triangles are given
// clockwise seen from their front, the side their normals point to.
//
//   MeshBuilder b;
//   uint32_t a = b.AddVertex(p0, up, {0, 0}), ...;
//   b.AddQuad(a, c, d, e);      // bottom-left, top-left, top-right, bottom-right seen from the front
//   b.Build(mesh);
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace platform {

class Mesh;

class MeshBuilder {
public:
    uint32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv);  // returns its index
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);             // clockwise from the front
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);     // clockwise from the front
    // A flat four-cornered face: bottom-left corner, and the face's right and up edges; its
    // normal is Cross(up, right), as seen from the front.
    void AddFace(Vector3 corner, Vector3 right, Vector3 up, Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
    uint32_t VertexCount() const { return static_cast<uint32_t>(positions.size()); }
    bool Build(Mesh& mesh);  // hands the geometry to the mesh and empties the builder

private:
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;
};

} // namespace platform
