/*
 * Gives tests a hidden OpenGL 3.3 core context that draws into its own RGBA framebuffer, and
 * copies the result into textures or PNG files. The constructor works in steps and stops at the
 * first failure with the reason stored; the destructor releases whatever was reached. Clear and
 * ReadFrame act on the bound framebuffer, which the constructor leaves bound, so they need a valid
 * context and that binding intact. WritePng and ShowRgb use no GL. The epoxy header comes first
 * because it must precede any other GL header.
 */
#include <epoxy/gl.h>

#include "backends/render2d/GlTestContext.h"

#include <SDL2/SDL.h>
#include <stb/stb_image_write.h>

#include <sstream>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace testing_support {

namespace {

// The GL driver keeps a few allocations past SDL_Quit, in libraries that are unloaded before the
// leak check can name them: some when the context is made, some on its first draw. Pausing the
// check for those moments (see WarmUpDriver) keeps the report to our own code.
class DriverAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    // Allocations on this thread are ignored until the matching enable. Tying the pair to a scope
    // keeps it balanced on the constructor's early returns.
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
#endif
};

unsigned CompileStage(GLenum stage, const char* source) {
    const unsigned shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

unsigned ThrowawayProgram() {
    // Positions come from the vertex index alone, so no vertex buffer is needed: indices 0, 1 and
    // 2 give (0, 0), (1, 0) and (2, 1).
    const unsigned vertex = CompileStage(
        GL_VERTEX_SHADER, "#version 330 core\nvoid main() { gl_Position = vec4(gl_VertexID, gl_VertexID / 2, 0, 1); }");
    const unsigned fragment =
        CompileStage(GL_FRAGMENT_SHADER, "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(0); }");
    const unsigned program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader attached to a program is only marked here and goes away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

// One triangle with a throwaway program, so that the driver's first-draw set-up happens here.
void WarmUpDriver() {
    const unsigned program = ThrowawayProgram();
    unsigned vertexArray = 0;
    // The core profile refuses to draw without a bound vertex array, even when no attributes are
    // read.
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Waits for the draw to complete, so its allocations happen while the leak check is still
    // paused.
    glFinish();
    glUseProgram(0);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

} // namespace

GlTestContext::GlTestContext(int w, int h) : width(w), height(h) {
    [[maybe_unused]] DriverAllocations unchecked;
    // Must come before SDL_Init, which picks the video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        problem = std::string("SDL video does not start: ") + SDL_GetError();
        return;
    }
    // Context attributes take effect only if set before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    window = SDL_CreateWindow("render2d test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // Creating the context also makes it current, which the GL calls below depend on. If the
    // window failed, its error is the one reported.
    context = window ? SDL_GL_CreateContext(static_cast<SDL_Window*>(window)) : nullptr;
    if (!context) {
        problem = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return;
    }
    if (!MakeFramebuffer()) {
        problem = "the framebuffer is incomplete";
        return;
    }
    WarmUpDriver();
}

GlTestContext::~GlTestContext() {
    [[maybe_unused]] DriverAllocations unchecked;
    // GL objects go first, while their context still exists. Their ids are non-zero only once a
    // context was made, so after an early failure no GL call is issued.
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colour) glDeleteRenderbuffers(1, &colour);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(static_cast<SDL_Window*>(window));
    SDL_Quit();
}

bool GlTestContext::MakeFramebuffer() {
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    // Eight bits per channel match the bytes read back, so reading needs no conversion.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void GlTestContext::Clear(platform::Color color) {
    // glClear obeys the scissor rectangle, so one left enabled would leave part of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::unique_ptr<platform::Texture> GlTestContext::ReadFrame() const {
    // Widened before multiplying so the product is not computed as int.
    std::vector<platform::Color32> pixels(static_cast<size_t>(width) * height);
    // Rows of four-byte pixels are already multiples of 4, so no padding is inserted between them.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());  // GL rows run bottom first too
    auto frame = std::make_unique<platform::Texture>();
    frame->SetPixels(width, height, std::move(pixels));
    return frame;
}

bool GlTestContext::WritePng(const platform::Texture& frame, const std::string& path) {
    std::vector<platform::Color32> topRowFirst;
    topRowFirst.reserve(frame.Pixels().size());
    // PNG stores the top row first, so rows are copied in reverse: for a height of 960, row 959
    // leads.
    for (int y = frame.Height() - 1; y >= 0; --y) {
        const auto row = frame.Pixels().begin() + static_cast<ptrdiff_t>(y) * frame.Width();
        topRowFirst.insert(topRowFirst.end(), row, row + frame.Width());
    }
    return stbi_write_png(path.c_str(), frame.Width(), frame.Height(), 4, topRowFirst.data(), frame.Width() * 4) != 0;
}

std::string ShowRgb(platform::Color32 c) {
    std::ostringstream text;
    // Converted to int because a stream prints byte-sized values as characters.
    text << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
    return text.str();
}

} // namespace testing_support
