#pragma once
// Sorts a batch's instances by the mesh of its stand-in chain (Mesh::FarStandIn) that draws
// them: the mesh itself, its stand-in where an instance's bounds are at most that stand-in's
// pixels in radius on the screen, the stand-in's own stand-in where they are smaller still, and
// so on. A graphics device keeps one, tells it each camera and asks it for each batch whose mesh
// has a stand-in; the lists are kept from batch to batch, so a steady frame allocates nothing.
//
//   split.SetCamera(pass);
//   for (size_t k = 0, n = split.Split(*batch.mesh, batch.spans); k < n; ++k)
//       draw split.InstancesOf(k) with split.MeshOf(k)
#include "platform/render/RenderDevice.h"

#include <vector>

namespace platform {

struct Bounds;

class FarStandInSplit {
public:
    void SetCamera(const CameraPass& pass);
    // Returns how many meshes of the chain, from the mesh itself, this batch's lists are for.
    size_t Split(const Mesh& mesh, std::span<const InstanceSpan> spans);
    const Mesh& MeshOf(size_t k) const { return *tiers[k].mesh; }
    const std::vector<InstanceData>& InstancesOf(size_t k) const { return tiers[k].instances; }

    // The radius, in pixels of the camera's rect, of the sphere around `bounds` (mesh space)
    // placed by `model`; infinite for one that reaches behind the camera's eye.
    float ScreenRadius(const Bounds& bounds, const Matrix4x4& model) const;

private:
    Matrix4x4 viewProjection;
    float pixelsPerUnit = 0;  // at one unit of clip w: half the rect's height times the vertical focal scale
    struct Tier {
        const Mesh* mesh = nullptr;
        std::vector<InstanceData> instances;
    };
    std::vector<Tier> tiers;  // grows to the longest chain seen, then stays
    size_t tierCount = 0;

    void StartChain(const Mesh& mesh);
    size_t TierOf(float screenRadius) const;
};

} // namespace platform
