/*
 * Keeps an image's pixels in memory with a version number that rises when its pixels or sampling
 * are set, which is how SpriteAtlas knows to copy a picture again. The pixels can be let go in
 * exchange for a source, and the next read or write of a pixel calls that source to bring them
 * back. Letting go and recalling leave the version alone. The shape builders at the end fill the
 * pixels of a new texture directly.
 */
#include "platform/render2d/Texture.h"

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

LIFESPAN_REGISTER_ASSET(Texture)

namespace {

float SmoothStep01(float t) {
    t = Mathf::Clamp01(t);
    return t * t * (3 - 2 * t);
}

// Signed distance in pixels from p to a rounded rectangle centred on the origin; negative inside.
float RoundedRectDistance(Vector2 p, Vector2 halfSize, float radius) {
    // With half size 10 × 5 and radius 2, the centre gives -5, the point (10, 0) on the edge gives
    // 0, and the square corner (10, 5) gives about 0.83, outside the rounding.
    const float qx = std::abs(p.x) - halfSize.x + radius;
    const float qy = std::abs(p.y) - halfSize.y + radius;
    const float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Magnitude();
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

uint8_t ToByte(float unit) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(unit) * 255.0f)); }

} // namespace

Texture::Texture(int w, int h, Color32 fill)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(static_cast<size_t>(width) * height, fill) {}

Color32 Texture::GetPixel(int x, int y) const {
    // Recalling comes before the empty check, because pixels that were let go look just like a
    // texture with none.
    if (reread) Recall();
    if (pixels.empty()) return {0, 0, 0, 0};
    x = Mathf::Clamp(x, 0, width - 1);
    y = Mathf::Clamp(y, 0, height - 1);
    return pixels[static_cast<size_t>(y) * width + x];
}

void Texture::SetPixel(int x, int y, Color32 value) {
    // A write outside is dropped before the recall, so it neither brings the pixels back nor
    // raises the version.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    if (reread) Recall();
    pixels[static_cast<size_t>(y) * width + x] = value;
    ++version;
}

void Texture::SetPixels(int newWidth, int newHeight, std::vector<Color32> newPixels) {
    if (newWidth < 0 || newHeight < 0 || newPixels.size() != static_cast<size_t>(newWidth) * newHeight) {
        Log::Warning("texture \"" + name + "\": " + std::to_string(newPixels.size()) + " pixels do not fill " +
                     std::to_string(newWidth) + " x " + std::to_string(newHeight) + "; the texture is left as it was");
        return;
    }
    width = newWidth;
    height = newHeight;
    pixels = std::move(newPixels);
    // A source still waiting belongs to the old image; if kept, the next read would replace the
    // new pixels with it.
    reread = nullptr;
    ++version;
}

void Texture::LetPixelsGo(PixelSource source) {
    reread = std::move(source);
    // Swapping with an empty vector frees the memory, which clear() would not do.
    std::vector<Color32>().swap(pixels);
}

// A source that cannot give the pixels back still leaves the texture its size, clear.
void Texture::Recall() const {
    // The source is taken out before it is called, so it runs once per release and a read of this
    // texture from inside it does not start another recall.
    const PixelSource source = std::move(reread);
    reread = nullptr;
    pixels = source(width, height);
    if (pixels.size() != static_cast<size_t>(width) * height) pixels.assign(static_cast<size_t>(width) * height, {0, 0, 0, 0});
}

void Texture::SetFilter(TextureFilter value) {
    filter = value;
    ++version;
}

void Texture::SetWrap(TextureWrap value) {
    wrap = value;
    ++version;
}

std::unique_ptr<Texture> Texture::Solid(Color color) { return std::make_unique<Texture>(1, 1, color.ToColor32()); }

std::unique_ptr<Texture> Texture::SoftDot(int diameter) {
    auto dot = std::make_unique<Texture>(diameter, diameter);
    const float radius = dot->width * 0.5f;
    for (int y = 0; y < dot->height; ++y) {
        for (int x = 0; x < dot->width; ++x) {
            // Distance from the centre in radii, taken at the pixel's middle. For diameter 4, an
            // inner pixel has d of about 0.35 and alpha 182, while a corner pixel lies beyond 1
            // and is clear.
            const float d = Vector2{x + 0.5f - radius, y + 0.5f - radius}.Magnitude() / radius;
            dot->pixels[static_cast<size_t>(y) * dot->width + x] = {255, 255, 255, ToByte(1 - SmoothStep01(d))};
        }
    }
    return dot;
}

std::unique_ptr<Texture> Texture::RoundedRectMask(int w, int h, float radius) {
    auto mask = std::make_unique<Texture>(w, h);
    const Vector2 half{mask->width * 0.5f, mask->height * 0.5f};
    // A radius over half the shorter side is cut to it, which makes the short ends half circles.
    radius = Mathf::Clamp(radius, 0.0f, std::min(half.x, half.y));
    for (int y = 0; y < mask->height; ++y) {
        for (int x = 0; x < mask->width; ++x) {
            const float d = RoundedRectDistance({x + 0.5f - half.x, y + 0.5f - half.y}, half, radius);
            // Alpha falls from full to none over one pixel centred on the outline. Pixels along a
            // straight edge have their middle half a pixel inside, so they stay opaque and only
            // the corners blend.
            mask->pixels[static_cast<size_t>(y) * mask->width + x] = {255, 255, 255, ToByte(0.5f - d)};
        }
    }
    return mask;
}

} // namespace platform
