#pragma once
// Sorts a batch's instances into those drawn with the mesh itself and those small enough on the
// screen to be drawn with its coarse stand-in (Mesh::FarStandIn). A graphics device keeps one,
// tells it each camera and asks it for each batch whose mesh has a stand-in; the lists are kept
// from batch to batch, so a steady frame allocates nothing.
//
//   split.SetCamera(pass);
//   split.Split(*batch.mesh, batch.instances, batch.count);
//   draw split.Near() with the mesh, split.Far() with its stand-in
#include "platform/render/RenderDevice.h"

#include <vector>

namespace platform {

struct Bounds;

class FarStandInSplit {
public:
    void SetCamera(const CameraPass& pass);
    void Split(const Mesh& mesh, const InstanceData* instances, size_t count);
    const std::vector<InstanceData>& Near() const { return nearInstances; }
    const std::vector<InstanceData>& Far() const { return farInstances; }

    // The radius, in pixels of the camera's rect, of the sphere around `bounds` (mesh space)
    // placed by `model`; infinite for one that reaches behind the camera's eye.
    float ScreenRadius(const Bounds& bounds, const Matrix4x4& model) const;

private:
    Matrix4x4 viewProjection;
    float pixelsPerUnit = 0;  // at one unit of clip w: half the rect's height times the vertical focal scale
    std::vector<InstanceData> nearInstances, farInstances;
};

} // namespace platform
