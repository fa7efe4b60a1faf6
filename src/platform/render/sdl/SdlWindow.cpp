/*
 * Opens an SDL window with a GL context, passes on its events and reports its size in window units
 * and in pixels. Open works in a fixed order: thread limit, video subsystem, context attributes,
 * window, context and finally the Screen size. Each handle is stored as soon as it exists, so
 * after a failed step the destructor undoes just what was made.
 */
#include <epoxy/gl.h>

#include "platform/render/sdl/SdlWindow.h"

#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/sdl/SoftwareRasteriser.h"

#include <SDL.h>

namespace platform {
namespace {

// SDL uses these attributes when it creates the window and the context, so they must be set before
// either, and after video has started.
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// SDL keeps only its latest error, so this has to run before another SDL call can replace it.
void Fail(const char* what) { Log::Error(std::string(what) + ": " + SDL_GetError()); }

} // namespace

// Runs in the reverse order of creation, as the context depends on the window and the window on
// the video subsystem.
SdlWindow::~SdlWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const WindowOptions& options) {
    LimitSoftwareRasteriserThreads();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("no video");
        return false;
    }
    // SDL counts the starts of a subsystem, so the destructor may quit it only if this start
    // succeeded.
    videoStarted = true;
    RequestContext();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (!window) {
        Fail("the window could not be made");
        return false;
    }
    if (!CreateContext()) return false;
    UpdateScreenSize();
    return true;
}

bool SdlWindow::CreateContext() {
    context = SDL_GL_CreateContext(window);
    if (!context) {
        Fail("no OpenGL 3.3 core context");
        return false;
    }
    // Needs a current context, which SDL_GL_CreateContext has just provided. Zero means the driver
    // accepted the interval.
    vsync = SDL_GL_SetSwapInterval(1) == 0;
    Log::Info(std::string("window: ") + VideoDriver() + ", " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              ", " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + (vsync ? ", vsync" : ", no vsync"));
    return true;
}

bool SdlWindow::PumpEvents(const EventSink& sink) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A quit does not end the loop: the rest of the queue is still handled, and the sink sees
        // the quit event too.
        if (event.type == SDL_QUIT) open = false;
        // Screen is updated before the sink gets the event, so a handler that reads Screen finds
        // the new size.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        if (sink) sink(event);
    }
    return open;
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(window); }

void SdlWindow::WaitUntilDrawn() { glFinish(); }

int SdlWindow::DrawableWidth() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return width;
}

int SdlWindow::DrawableHeight() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return height;
}

// Both sizes are needed because they differ on a high-DPI display: 540 window units at a scale of
// 2 are 1080 pixels. The origin is the one Screen worked out when it was last fitted.
ScreenMapping SdlWindow::Mapping() const {
    ScreenMapping mapping;
    SDL_GetWindowSize(window, &mapping.windowWidth, &mapping.windowHeight);
    SDL_GL_GetDrawableSize(window, &mapping.pixelWidth, &mapping.pixelHeight);
    mapping.originX = Screen::OriginX();
    mapping.originY = Screen::OriginY();
    return mapping;
}

std::string SdlWindow::VideoDriver() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL returns null while no video driver is running, and a std::string must not be built from
    // null.
    return driver ? driver : "none";
}

void SdlWindow::UpdateScreenSize() const { Screen::FitToSurface(DrawableWidth(), DrawableHeight()); }

} // namespace platform
