#include "platform/render2d/TextureLoader.h"

#include "platform/core/Log.h"
#include "platform/data/Resources.h"

#include <stb_image.h>

#include <cstring>

namespace platform {

namespace {

static_assert(sizeof(Color32) == 4, "pixels are copied as packed RGBA8");

// stb hands rows top first; ours run bottom first.
std::vector<Color32> BottomRowFirst(const unsigned char* rgba, int width, int height) {
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(Color32);
    for (int y = 0; y < height; ++y) {
        std::memcpy(&pixels[static_cast<size_t>(height - 1 - y) * width], rgba + y * rowBytes, rowBytes);
    }
    return pixels;
}

} // namespace

std::unique_ptr<Texture> LoadPngTexture(const std::string& path, const std::string& name) {
    int width = 0, height = 0, channels = 0;
    unsigned char* rgba = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!rgba) {
        Log::Warning("texture " + path + " could not be read (" + stbi_failure_reason() + "); it is left out");
        return nullptr;
    }
    auto texture = std::make_unique<Texture>();
    texture->name = name;
    texture->SetPixels(width, height, BottomRowFirst(rgba, width, height));
    stbi_image_free(rgba);
    return texture;
}

void InstallTextureLoader(Resources& resources) {
    resources.AddFileLoader("textures", ".png", &LoadPngTexture);
}

} // namespace platform
