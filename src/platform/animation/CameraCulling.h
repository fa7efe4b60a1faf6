#pragma once
// How the cameras that draw a layer see a point: whether it stands far behind every one of them
// and how far it is from the nearest. A camera draws only what lies in front of its near plane,
// so nothing near a point far behind every camera can be on screen; animators use this to leave
// unseen poses unwritten, and to pose small, distant figures less often. The cameras are read
// once a frame. With no camera drawing the layer, the point is not behind and at distance 0, so
// scenes and tests without cameras animate everything.
#include "platform/math/Vector3.h"

namespace platform {

class CameraCulling {
public:
    struct Sight {
        bool farBehind = false;      // more than the distance asked behind every camera's plane
        float nearestDistance = 0;   // world units to the nearest camera
    };
    // Over the enabled cameras of live scenes whose culling mask has `layer`.
    static Sight SightOf(Vector3 point, int layer, float behindDistance);
};

} // namespace platform
