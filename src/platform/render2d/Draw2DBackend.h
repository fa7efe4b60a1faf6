#pragma once
// What draws a frame's 2D list: Gl2DRenderer on a GL context, Draw2DRecorder in tests. The
// renderer calls Draw once per frame, after its 3D cameras, with the screen size in pixels.
#include "platform/render2d/Draw2DList.h"

namespace platform {

class Draw2DBackend {
public:
    virtual ~Draw2DBackend() = default;
    virtual void Draw(const Draw2DList& list, int screenWidth, int screenHeight) = 0;  // pixels
};

} // namespace platform
