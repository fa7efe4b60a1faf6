#include "platform/render2d/SpriteAtlas.h"

#include <algorithm>

namespace platform {

bool SpriteAtlas::Find(const Texture& sprite, Rect uv, Rect& pageUv) {
    if (!Fits(sprite, uv)) return false;
    Slot* slot = SlotOf(sprite);
    if (!slot) slot = Place(sprite);
    if (!slot) return false;
    if (slot->version != sprite.Version()) Copy(sprite, *slot);
    const float width = static_cast<float>(sprite.Width()), height = static_cast<float>(sprite.Height());
    pageUv = {(static_cast<float>(slot->x) + uv.x * width) / PAGE_WIDTH,
              (static_cast<float>(slot->y) + uv.y * height) / PAGE_HEIGHT, uv.width * width / PAGE_WIDTH,
              uv.height * height / PAGE_HEIGHT};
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
    if (shelfX + width > PAGE_WIDTH) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (shelfY + height > PAGE_HEIGHT) return nullptr;
    if (!page) {
        page = std::make_unique<Texture>(PAGE_WIDTH, PAGE_HEIGHT);
        page->name = "UI sprites";
    }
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
