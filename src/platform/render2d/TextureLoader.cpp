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

// The file's pixels, read again for a texture that let them go; a file changed since load gets
// a message and clear pixels of the size it had.
std::vector<Color32> ReadAgain(const std::string& path, int width, int height) {
    int w = 0, h = 0, channels = 0;
    unsigned char* rgba = stbi_load(path.c_str(), &w, &h, &channels, 4);
    std::vector<Color32> pixels;
    if (rgba && w == width && h == height) {
        pixels = BottomRowFirst(rgba, w, h);
    } else {
        Log::Warning("texture " + path + " changed since it was loaded and could not be read again; it is drawn clear");
    }
    stbi_image_free(rgba);
    return pixels;
}

} // namespace

std::unique_ptr<Texture> LoadPngTexture(const std::string& path, const std::string& name, TexturePixels pixels) {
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
    if (pixels == TexturePixels::ReadWhenAsked) {
        texture->LetPixelsGo([path](int w, int h) { return ReadAgain(path, w, h); });
    }
    return texture;
}

void InstallTextureLoader(Resources& resources, TexturePixels pixels) {
    resources.AddFileLoader("textures", ".png", [pixels](const std::string& path, const std::string& name) {
        return std::unique_ptr<Object>(LoadPngTexture(path, name, pixels));
    });
}

} // namespace platform
