#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context, portrait 540 x 960 unless
// told otherwise, resizable, with vsync when the driver has it. Screen follows its drawable size
// (set on open and on every resize). This header names no SDL type beyond a forward
// declaration, so the app can hold a window without SDL's headers.
//
//   SdlWindow window;
//   if (!window.Open({.width = 540, .height = 960})) return 1;   // the reason was logged
//   while (window.PumpEvents(forwardToInput)) { step the frame; window.Swap(); }
#include "platform/input/ScreenMapping.h"

#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace platform {

struct WindowOptions {
    std::string title = "Lifespan";
    int width = 540;   // window units
    int height = 960;  // window units
};

class SdlWindow {
public:
    using EventSink = std::function<void(const SDL_Event&)>;

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Open(const WindowOptions& options);  // makes the context current; false with a logged reason
    // Handles every waiting event: a resize updates Screen, and every event goes on to `sink`
    // (the input source) when one is given. False once the window has been asked to close.
    bool PumpEvents(const EventSink& sink = {});
    void Swap();                              // shows the frame just drawn
    void WaitUntilDrawn();                    // until the GPU has finished every frame asked of it

    bool VsyncOn() const { return vsync; }
    int DrawableWidth() const;                // pixels
    int DrawableHeight() const;               // pixels
    ScreenMapping Mapping() const;            // window units to screen pixels, for the input source
    std::string VideoDriver() const;          // "x11", "offscreen", ...
    SDL_Window* Handle() const { return window; }  // for tools drawn in the window (the console)
    void* GlContext() const { return context; }

private:
    bool CreateContext();
    void UpdateScreenSize() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;  // SDL_GLContext
    bool vsync = false;
    bool videoStarted = false;
};

} // namespace platform
