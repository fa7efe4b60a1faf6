#pragma once
// How the cameras that draw a layer see a point: whether it stands far behind every one of them
// and how far it is from the nearest. A camera draws only what lies in front of its near plane,
// so nothing near a point far behind every camera can be on screen; animators use this to leave
// unseen poses unwritten, and to pose small, distant figures less often. The cameras are read
// once a frame, and the planes of those drawing a layer are picked out once a frame for the
// layer last asked about, which is the crowd's layer frame after frame. With no camera drawing
// the layer, a point is not behind and at distance 0, so scenes and tests without cameras
// animate everything.
#include "platform/math/Vector3.h"

#include <span>

namespace platform {

class CameraCulling {
public:
    // A camera's place and view direction as it stood when first asked about this frame.
    struct Plane {
        Vector3 position, forward;
        unsigned cullingMask;
        bool seesBehind;  // a near plane behind the camera: it culls nothing
    };
    // The planes of this frame's enabled cameras, of live scenes, whose culling mask has `layer`.
    // Valid until the next call.
    static std::span<const Plane> PlanesDrawing(int layer);
    // More than `behindDistance` behind every one of `planes` (and there is one at least).
    static bool FarBehindAll(std::span<const Plane> planes, Vector3 point, float behindDistance);
    // World units to the nearest of `planes`; 0 with none.
    static float NearestDistance(std::span<const Plane> planes, Vector3 point);
};

} // namespace platform
