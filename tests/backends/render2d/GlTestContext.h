#pragma once
// A hidden GL context for backend tests: SDL's offscreen video driver (real GL through EGL, no X
// server needed) with a colour framebuffer of the asked size bound for drawing, so frames can be
// read back pixel by pixel. When no context can be made, Valid() is false and Problem() says why;
// the test should then skip.
#include "platform/math/Color.h"
#include "platform/render2d/Texture.h"

#include <memory>
#include <string>

namespace testing_support {

class GlTestContext {
public:
    GlTestContext(int width, int height);  // pixels
    ~GlTestContext();
    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

    bool Valid() const { return problem.empty(); }
    const std::string& Problem() const { return problem; }

    void Clear(platform::Color color);                    // the whole framebuffer
    std::unique_ptr<platform::Texture> ReadFrame() const;  // what was drawn, bottom row first

    static bool WritePng(const platform::Texture& frame, const std::string& path);

private:
    bool MakeFramebuffer();

    int width, height;
    std::string problem;
    void* window = nullptr;   // SDL_Window
    void* context = nullptr;  // SDL_GLContext
    unsigned framebuffer = 0, colour = 0;
};

// "(r, g, b)", for failure messages about read-back pixels.
std::string ShowRgb(platform::Color32 c);

} // namespace testing_support
