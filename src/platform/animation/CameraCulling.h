#pragma once
// Whether a point stands far behind every camera that draws its layer. A camera draws only what
// lies in front of its near plane, so nothing near such a point can be on screen; animators use
// this to leave unseen poses unwritten. The cameras are read once a frame. With no camera drawing
// the layer the answer is no, so scenes and tests without cameras animate everything.
#include "platform/math/Vector3.h"

namespace platform {

class CameraCulling {
public:
    // True when the point lies more than `distance` world units behind the plane of each enabled
    // camera of a live scene whose culling mask has `layer`, and there is at least one.
    static bool FarBehindEveryCamera(Vector3 point, int layer, float distance);
};

} // namespace platform
