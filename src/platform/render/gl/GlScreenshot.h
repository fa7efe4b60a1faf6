#pragma once
// Writes what the current GL context has drawn into its back buffer as a PNG file, top row
// first as image files expect. Call after the frame is drawn and before the buffers swap.
//
//   GlScreenshot::SaveBackBuffer("shot.png", width, height);   // false (and a message) on failure
#include <string>

namespace platform {

struct GlScreenshot {
    static bool SaveBackBuffer(const std::string& path, int width, int height);  // pixels
};

} // namespace platform
