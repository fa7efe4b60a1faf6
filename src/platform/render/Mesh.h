#pragma once
// Triangle geometry shared by every renderer that names it: positions, normals and texture
// coordinates per vertex, and three indices per triangle. Triangles wind clockwise seen from
// their front, as is usual in a left-handed world. Built-in shapes come from PrimitiveMeshes;
// code that makes its own shape (the ramp's rails) fills a MeshBuilder and builds a Mesh from it.
//
//   auto mesh = std::make_unique<Mesh>();
//   mesh->SetGeometry(positions, normals, uvs, indices);   // bad data: one message, empty mesh
#include "platform/core/Asset.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Bounds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Mesh final : public Asset {
    LIFESPAN_TYPE(Mesh)
public:
    // Replaces the geometry. Normals and uvs may be empty (they become up and zero); otherwise
    // they have one entry per position. Indices come in threes and stay below the vertex count.
    // Anything else is logged and leaves the mesh empty; the return value says which happened.
    bool SetGeometry(std::vector<Vector3> positions, std::vector<Vector3> normals, std::vector<Vector2> uvs,
                     std::vector<uint32_t> indices);

    const std::vector<Vector3>& Positions() const { return positions; }
    const std::vector<Vector3>& Normals() const { return normals; }
    const std::vector<Vector2>& Uvs() const { return uvs; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    const Bounds& GetBounds() const { return bounds; }  // in the mesh's own space
    uint32_t Version() const { return version; }        // rises on every change; GPU copies refresh

    // A coarser copy of the same shape, with the same bounds, that a renderer may draw instead
    // where this one's bounds are at most `pixels` in radius on the screen: its missing triangles
    // cannot show there, and a crowd far away costs a fraction of its triangles. The stand-in
    // may have a coarser stand-in of its own, for fewer pixels. New geometry drops it.
    void SetFarStandIn(std::unique_ptr<Mesh> coarse, float pixels) {
        farStandIn = std::move(coarse);
        farStandInPixels = pixels;
    }
    const Mesh* FarStandIn() const { return farStandIn.get(); }
    float FarStandInPixels() const { return farStandInPixels; }

private:
    std::string Problem(size_t normalCount, size_t uvCount, const std::vector<uint32_t>& triangleIndices,
                        size_t vertexCount) const;
    void Clear();

    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;
    Bounds bounds;
    uint32_t version = 0;
    std::unique_ptr<Mesh> farStandIn;
    float farStandInPixels = 0;
};

} // namespace platform
