#include "platform/render2d/SpriteAtlas.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

// Pixels between the glyphs and the pictures, so that filtering at the atlas's edge samples
// nothing of a picture.
constexpr int GLYPH_GAP = 2;

} // namespace

// Row by row: the atlas is a quarter of a million pixels, copied on the first frame with text.
void SpriteAtlas::Seed(const Texture& atlas) {
    if (page) return;
    const int height = std::max(atlas.Height(), MIN_HEIGHT), copied = std::min(atlas.Width(), PAGE_WIDTH);
    std::vector<Color32> pixels(static_cast<size_t>(PAGE_WIDTH) * height);
    for (int y = 0; y < atlas.Height(); ++y) {
        const auto row = atlas.Pixels().begin() + static_cast<std::ptrdiff_t>(y) * atlas.Width();
        std::copy(row, row + copied, pixels.begin() + static_cast<std::ptrdiff_t>(y) * PAGE_WIDTH);
    }
    MakePage(height, std::move(pixels));
    glyphs = atlas.Id();
    glyphScaleX = static_cast<float>(atlas.Width()) / PAGE_WIDTH;
    glyphScaleY = static_cast<float>(atlas.Height()) / static_cast<float>(page->Height());
    shelfStart = shelfX = atlas.Width() + GLYPH_GAP;
}

// The page is as tall as the atlas when that is tall enough, so that v is not scaled at all.
Rect SpriteAtlas::GlyphUv(Rect uv) const { return {uv.x * glyphScaleX, uv.y * glyphScaleY, uv.width * glyphScaleX, uv.height * glyphScaleY}; }

void SpriteAtlas::MakePage(int height, std::vector<Color32> pixels) {
    page = std::make_unique<Texture>();
    page->name = "UI page";
    page->SetPixels(PAGE_WIDTH, height, std::move(pixels));
}

bool SpriteAtlas::Find(const Texture& sprite, Rect uv, Rect& pageUv) {
    if (!Fits(sprite, uv)) return false;
    Slot* slot = SlotOf(sprite);
    if (!slot) slot = Place(sprite);
    if (!slot) return false;
    if (slot->version != sprite.Version()) Copy(sprite, *slot);
    const float width = static_cast<float>(sprite.Width()), height = static_cast<float>(sprite.Height());
    const float pageHeight = static_cast<float>(page->Height());
    pageUv = {(static_cast<float>(slot->x) + uv.x * width) / PAGE_WIDTH, (static_cast<float>(slot->y) + uv.y * height) / pageHeight,
              uv.width * width / PAGE_WIDTH, uv.height * height / pageHeight};
    return true;
}

bool SpriteAtlas::Fits(const Texture& sprite, Rect uv) {
    const bool small = sprite.Width() > 0 && sprite.Height() > 0 && sprite.Width() <= MAX_SIDE && sprite.Height() <= MAX_SIDE;
    const bool clamped = sprite.Wrap() == TextureWrap::Clamp && sprite.Filter() == TextureFilter::Linear;
    const bool inside = uv.xMin() >= 0 && uv.yMin() >= 0 && uv.xMax() <= 1 && uv.yMax() <= 1;
    return small && clamped && inside;
}

SpriteAtlas::Slot* SpriteAtlas::SlotOf(const Texture& sprite) {
    auto found = std::find_if(slots.begin(), slots.end(), [&](const Slot& slot) { return slot.sprite == sprite.Id(); });
    return found != slots.end() ? &*found : nullptr;
}

// Rows of pictures from the bottom up, each row as tall as its tallest; a new picture takes the
// open row while it has room, else opens the next.
SpriteAtlas::Slot* SpriteAtlas::Place(const Texture& sprite) {
    const int width = sprite.Width() + 2 * BORDER, height = sprite.Height() + 2 * BORDER;
    if (!page) MakePage(MIN_HEIGHT, std::vector<Color32>(static_cast<size_t>(PAGE_WIDTH) * MIN_HEIGHT));
    if (shelfX + width > PAGE_WIDTH) {
        shelfY += shelfHeight;
        shelfX = shelfStart;
        shelfHeight = 0;
    }
    if (shelfX + width > PAGE_WIDTH || shelfY + height > page->Height()) return nullptr;
    Slot& slot = slots.emplace_back(Slot{sprite.Id(), 0, shelfX + BORDER, shelfY + BORDER});
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return &slot;
}

// GetPixel clamps to the nearest edge, which makes the border.
void SpriteAtlas::Copy(const Texture& sprite, Slot& slot) {
    for (int y = -BORDER; y < sprite.Height() + BORDER; ++y) {
        for (int x = -BORDER; x < sprite.Width() + BORDER; ++x) page->SetPixel(slot.x + x, slot.y + y, sprite.GetPixel(x, y));
    }
    slot.version = sprite.Version();
}

} // namespace platform
