#include "platform/render/gl/GlApi.h"

#include "platform/render/gl/GlScreenshot.h"

#include "platform/core/Log.h"

#include <cstdint>
#include <cstring>
#include <stb_image_write.h>
#include <vector>

namespace platform {

bool GlScreenshot::SaveBackBuffer(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one; the file's is the top. The alpha channel is whatever
    // blending left behind, so the picture is written opaque.
    std::vector<uint8_t> flipped(pixels.size());
    for (int row = 0; row < height; ++row) {
        std::memcpy(&flipped[static_cast<size_t>(row) * rowBytes], &pixels[static_cast<size_t>(height - 1 - row) * rowBytes],
                    rowBytes);
    }
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    if (stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(rowBytes))) return true;
    Log::Error("the screenshot could not be written to " + path);
    return false;
}

} // namespace platform
