/*
 * Creates a WebGL 2 context on the page's canvas and keeps the drawing buffer matched to the size
 * the page shows. Open ends with a first Follow, so the mapping and Screen are set before any
 * frame. Each Follow builds a new mapping and acts only if it differs from the stored one.
 */
#include "platform/render/web/WebCanvas.h"

#include "platform/core/Log.h"
#include "platform/render/Screen.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

WebCanvas::~WebCanvas() {
    if (context > 0) emscripten_webgl_destroy_context(context);
}

bool WebCanvas::Open() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_TRUE;
    context = emscripten_webgl_create_context(ELEMENT, &attributes);
    // Valid handles are positive; zero or less is an error code, which the destructor's test skips
    // too.
    if (context <= 0) {
        Log::Error("this browser offers no WebGL 2 (code " + std::to_string(context) + "); the game cannot draw");
        return false;
    }
    emscripten_webgl_make_context_current(context);
    Follow();
    return true;
}

void WebCanvas::Follow() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(ELEMENT, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    ScreenMapping now;
    now.windowWidth = static_cast<int>(std::lround(cssWidth));
    now.windowHeight = static_cast<int>(std::lround(cssHeight));
    // A canvas 390 CSS pixels wide at a ratio of 3 gets 1170. The minimum of 1 keeps a canvas
    // without size from giving an empty surface.
    now.pixelWidth = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    now.pixelHeight = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    const ScreenArea area = Screen::PortraitArea(now.pixelWidth, now.pixelHeight);
    now.originX = area.x;
    now.originY = area.y;
    // Setting a canvas's size clears it even when the size is the same, so an unchanged frame must
    // stop here.
    if (now == mapping) return;
    mapping = now;
    emscripten_set_canvas_element_size(ELEMENT, mapping.pixelWidth, mapping.pixelHeight);
    Screen::FitToSurface(mapping.pixelWidth, mapping.pixelHeight);
}

} // namespace platform
