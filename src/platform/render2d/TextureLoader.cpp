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

// The picture in the file, bottom row first; no pixels when it cannot be read (stb says why).
struct Picture {
    int width = 0, height = 0;
    std::vector<Color32> pixels;
};

Picture Decode(const std::string& path) {
    Picture picture;
    int channels = 0;
    unsigned char* rgba = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
    if (rgba) picture.pixels = BottomRowFirst(rgba, picture.width, picture.height);
    stbi_image_free(rgba);
    return picture;
}

// The file's pixels, read again for a texture that let them go; a file changed since load gets
// a message and clear pixels of the size it had.
std::vector<Color32> ReadAgain(const std::string& path, int width, int height) {
    Picture picture = Decode(path);
    if (!picture.pixels.empty() && picture.width == width && picture.height == height) return std::move(picture.pixels);
    Log::Warning("texture " + path + " changed since it was loaded and could not be read again; it is drawn clear");
    return {};
}

} // namespace

std::unique_ptr<Texture> LoadPngTexture(const std::string& path, const std::string& name, TexturePixels pixels) {
    Picture picture = Decode(path);
    if (picture.pixels.empty()) {
        Log::Warning("texture " + path + " could not be read (" + stbi_failure_reason() + "); it is left out");
        return nullptr;
    }
    auto texture = std::make_unique<Texture>();
    texture->name = name;
    texture->SetPixels(picture.width, picture.height, std::move(picture.pixels));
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
