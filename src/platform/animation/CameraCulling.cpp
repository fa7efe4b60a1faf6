#include "platform/animation/CameraCulling.h"

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"

#include <cmath>
#include <vector>

namespace platform {
namespace {

// A snapshot of a camera taken once a frame: a camera destroyed later in the frame still culls
// as it stood, which no one can see.
struct CameraPlane {
    Vector3 position, forward;
    unsigned cullingMask;
    bool seesBehind;  // a near plane behind the camera: it culls nothing
};

struct FramePlanes {
    const Runtime* runtime = nullptr;
    uint64_t frame = 0;
    std::vector<CameraPlane> planes;
    std::vector<Camera*> cameras;  // reused
};

const std::vector<CameraPlane>& PlanesOfThisFrame() {
    static FramePlanes cache;
    const Runtime& runtime = Runtime::Current();
    if (cache.runtime == &runtime && cache.frame == runtime.frameCount) return cache.planes;
    cache.runtime = &runtime;
    cache.frame = runtime.frameCount;
    cache.planes.clear();
    Camera::CollectInDrawOrder(cache.cameras);
    for (Camera* camera : cache.cameras) {
        if (camera->cullingMask == 0) continue;  // draws nothing
        const Transform& t = camera->GetTransform();
        cache.planes.push_back({t.Position(), t.Forward(), camera->cullingMask, camera->nearClipPlane < 0});
    }
    return cache.planes;
}

} // namespace

CameraCulling::Sight CameraCulling::SightOf(Vector3 point, int layer, float behindDistance) {
    bool anyDraws = false, behindAll = true;
    float nearestSquared = 0;
    for (const CameraPlane& plane : PlanesOfThisFrame()) {
        if ((plane.cullingMask & Layers::Mask(layer)) == 0) continue;
        const Vector3 offset = point - plane.position;
        if (plane.seesBehind || Vector3::Dot(offset, plane.forward) >= -behindDistance) behindAll = false;
        const float squared = Vector3::Dot(offset, offset);
        if (!anyDraws || squared < nearestSquared) nearestSquared = squared;
        anyDraws = true;
    }
    if (!anyDraws) return {};
    return {behindAll, std::sqrt(nearestSquared)};
}

} // namespace platform
