#pragma once
// The GL entry points of the renderer: desktop OpenGL through libepoxy, or OpenGL ES 3 (WebGL 2
// in a browser) from the toolchain's own headers. Include it first in every GL source, before any
// other header that might pull in a GL header of its own. The renderer stays within what both
// have; GlIsDesktop() picks the shader version line at load.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace platform {

inline bool GlIsDesktop() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

} // namespace platform
