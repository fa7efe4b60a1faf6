#include "platform/animation/CameraCulling.h"

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"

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

bool CameraCulling::FarBehindEveryCamera(Vector3 point, int layer, float distance) {
    bool anyDraws = false;
    for (const CameraPlane& plane : PlanesOfThisFrame()) {
        if ((plane.cullingMask & Layers::Mask(layer)) == 0) continue;
        if (plane.seesBehind || Vector3::Dot(point - plane.position, plane.forward) >= -distance) return false;
        anyDraws = true;
    }
    return anyDraws;
}

} // namespace platform
