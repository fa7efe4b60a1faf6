#pragma once
// The page's canvas as the game's window: a WebGL 2 context (the GL backend's GLES 3 path) on
// the element "#canvas", whose drawing buffer is kept at the canvas's CSS size times the
// device's pixel ratio, so the picture is sharp on a phone. The page's style makes the canvas
// fill the browser's window; Follow() is called at the start of every frame and picks up
// resizes and turns of the phone. Screen follows the drawing buffer.
//
//   WebCanvas canvas;
//   if (!canvas.Open()) return 1;          // no WebGL 2; the reason was logged
//   each frame: canvas.Follow(); step the frame (the browser shows it when the frame returns)
#include "platform/input/ScreenMapping.h"

namespace platform {

class WebCanvas {
public:
    static constexpr const char* ELEMENT = "#canvas";

    WebCanvas() = default;
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    bool Open();                           // makes the context current; false with a logged reason
    void Follow();                         // matches the drawing buffer to the canvas's size now
    ScreenMapping Mapping() const { return mapping; }  // CSS pixels to screen pixels, for input

private:
    int context = 0;  // an EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    ScreenMapping mapping;
};

} // namespace platform
