#include "platform/animation/CameraCulling.h"

#include "platform/core/Layers.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"

#include <cmath>
#include <vector>

namespace platform {
namespace {

// A snapshot of the cameras taken once a frame: a camera destroyed later in the frame still culls
// as it stood, which no one can see.
struct FramePlanes {
    const Runtime* runtime = nullptr;
    uint64_t frame = 0;
    std::vector<CameraCulling::Plane> planes;  // of every camera that draws something
    int layer = -1;                            // the layer `drawing` was picked for, -1: none yet
    std::vector<CameraCulling::Plane> drawing;
    std::vector<Camera*> cameras;  // reused
};

FramePlanes cache;

[[gnu::noinline]] void TakeSnapshot(const Runtime& runtime) {
    cache.runtime = &runtime;
    cache.frame = runtime.frameCount;
    cache.planes.clear();
    cache.layer = -1;
    Camera::CollectInDrawOrder(cache.cameras);
    for (Camera* camera : cache.cameras) {
        if (camera->cullingMask == 0) continue;  // draws nothing
        const Transform& t = camera->GetTransform();
        cache.planes.push_back({t.Position(), t.Forward(), camera->cullingMask, camera->nearClipPlane < 0});
    }
}

[[gnu::noinline]] void PickLayer(int layer) {
    cache.layer = layer;
    cache.drawing.clear();
    for (const CameraCulling::Plane& plane : cache.planes) {
        if (plane.cullingMask & Layers::Mask(layer)) cache.drawing.push_back(plane);
    }
}

} // namespace

std::span<const CameraCulling::Plane> CameraCulling::PlanesDrawing(int layer) {
    const Runtime& runtime = Runtime::Current();
    if (cache.runtime != &runtime || cache.frame != runtime.frameCount) TakeSnapshot(runtime);
    if (cache.layer != layer) PickLayer(layer);
    return cache.drawing;
}

bool CameraCulling::FarBehindAll(std::span<const Plane> planes, Vector3 point, float behindDistance) {
    for (const Plane& plane : planes) {
        if (plane.seesBehind || Vector3::Dot(point - plane.position, plane.forward) >= -behindDistance) return false;
    }
    return !planes.empty();
}

float CameraCulling::NearestDistance(std::span<const Plane> planes, Vector3 point) {
    float nearestSquared = 0;
    for (size_t i = 0; i < planes.size(); ++i) {
        const Vector3 offset = point - planes[i].position;
        const float squared = Vector3::Dot(offset, offset);
        if (i == 0 || squared < nearestSquared) nearestSquared = squared;
    }
    return std::sqrt(nearestSquared);
}

} // namespace platform
