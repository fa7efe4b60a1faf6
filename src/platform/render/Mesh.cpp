/*
 * Checks new geometry as a whole before touching any member, then either moves it all in or
 * empties the mesh, so the arrays agree in length and each index names a vertex. Both outcomes
 * raise the version.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <string>

namespace platform {

LIFESPAN_REGISTER_ASSET(Mesh)

bool Mesh::SetGeometry(std::vector<Vector3> newPositions, std::vector<Vector3> newNormals,
                       std::vector<Vector2> newUvs, std::vector<uint32_t> newIndices) {
    const std::string problem = Problem(newNormals.size(), newUvs.size(), newIndices, newPositions.size());
    if (!problem.empty()) {
        Log::Warning("mesh \"" + name + "\": " + problem + "; the mesh is left empty");
        Clear();
        return false;
    }
    if (newNormals.empty()) newNormals.assign(newPositions.size(), Vector3::Up());
    if (newUvs.empty()) newUvs.assign(newPositions.size(), Vector2::Zero());
    positions = std::move(newPositions);
    normals = std::move(newNormals);
    uvs = std::move(newUvs);
    indices = std::move(newIndices);
    // Read from the member, as the parameter was moved from above.
    bounds = Bounds::Enclosing(positions.data(), positions.size());
    farStandIn.reset();
    ++version;
    return true;
}

std::string Mesh::Problem(size_t normalCount, size_t uvCount, const std::vector<uint32_t>& triangleIndices,
                          size_t vertexCount) const {
    // Zero passes as omitted; SetGeometry then fills in one default per vertex.
    if (normalCount != 0 && normalCount != vertexCount) return "the normals do not match the positions in number";
    if (uvCount != 0 && uvCount != vertexCount) return "the uvs do not match the positions in number";
    if (triangleIndices.size() % 3 != 0) return "the index count is not a multiple of three";
    // With 4 vertices, index 3 passes and 4 is reported. With no vertices any index fails, but an
    // empty list passes.
    auto outside = std::find_if(triangleIndices.begin(), triangleIndices.end(),
                                [&](uint32_t index) { return index >= vertexCount; });
    if (outside != triangleIndices.end()) {
        return "index " + std::to_string(*outside) + " is past the last of " + std::to_string(vertexCount) + " vertices";
    }
    return {};
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    indices.clear();
    bounds = {};
    farStandIn.reset();
    ++version;
}

} // namespace platform
