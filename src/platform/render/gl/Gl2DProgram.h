#pragma once
// The one shader program of the 2D renderer: images, filled shapes with rounded, antialiased
// corners, and distance-field text, told apart per vertex (Draw2DVertex::mode). The sources
// serve GL 3.3 core and GL ES 3.0 alike; GlProgram puts the context's #version line in front.
// Call every function with the context current.
#include "platform/render/gl/GlProgram.h"

namespace platform {

class Gl2DProgram {
public:
    bool Build();                                       // false, with the driver's message logged, on failure
    void Use(int screenWidth, int screenHeight) const;  // pixels; samples texture unit 0

private:
    GlProgram program;
    int screenSize = -1;
    int sampler = -1;
};

} // namespace platform
