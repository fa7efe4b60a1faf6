#pragma once
// A picture in memory: RGBA8 pixels with straight (not premultiplied) alpha, plus how it is
// sampled. Row 0 is the bottom row, so uv (0, 0) is the bottom-left corner on the y-up screen and
// in GL. Textures come from PNG files under data/textures (see TextureLoader.h) or are made by
// code (Solid, SoftDot, RoundedRectMask, the font atlases).
//
// Every change raises Version(), so a GPU copy knows when to upload again:
//
//   auto stars = Texture::SoftDot(32);
//   stars->SetWrap(TextureWrap::Repeat);   // a scrolling background samples outside 0..1
#include "platform/core/Asset.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

class Texture final : public Asset {
    LIFESPAN_TYPE(Texture)
public:
    Texture() = default;                                  // 0 × 0
    Texture(int width, int height, Color32 fill = {0, 0, 0, 0});  // pixels; negative sizes become 0

    int Width() const { return width; }                   // pixels
    int Height() const { return height; }                 // pixels
    const std::vector<Color32>& Pixels() const {                   // row-major, bottom row first
        if (reread) Recall();
        return pixels;
    }
    Color32 GetPixel(int x, int y) const;                 // clamped to the nearest edge; clear when empty
    void SetPixel(int x, int y, Color32 value);           // ignored outside the texture
    // Replaces size and pixels; a pixel count that does not match gets a message and no change.
    void SetPixels(int newWidth, int newHeight, std::vector<Color32> newPixels);
    // For a run that draws nothing: keeps the size and lets the pixels go; `reread` gives back
    // width × height of them the first time anything asks.
    using PixelSource = std::function<std::vector<Color32>(int width, int height)>;
    void LetPixelsGo(PixelSource reread);

    TextureFilter Filter() const { return filter; }
    void SetFilter(TextureFilter value);
    TextureWrap Wrap() const { return wrap; }
    void SetWrap(TextureWrap value);
    uint32_t Version() const { return version; }          // rises on every change

    static std::unique_ptr<Texture> Solid(Color color);   // 1 × 1
    // White with alpha falling smoothly from 1 at the centre to 0 at the rim; diameter in pixels.
    static std::unique_ptr<Texture> SoftDot(int diameter);
    // White inside a rounded rectangle filling the texture, antialiased; clear outside.
    static std::unique_ptr<Texture> RoundedRectMask(int width, int height, float radius);

private:
    int width = 0;
    int height = 0;
    void Recall() const;

    mutable std::vector<Color32> pixels;
    mutable PixelSource reread;  // set while the pixels are let go
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    uint32_t version = 1;
};

} // namespace platform
