/*
 * Turns a list of bitmap sizes into positions in one strip: the width is settled first, then a
 * single pass over the indices sorted by height fills the shelves and writes each slot back under
 * its item's original index.
 */
#include "platform/render2d/FontAtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace platform {

namespace {

std::vector<size_t> TallestFirst(const std::vector<FontAtlasSize>& sizes) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });
    return order;
}

int WidestWithGaps(const std::vector<FontAtlasSize>& sizes, int gap) {
    int widest = 0;
    for (const FontAtlasSize& size : sizes) widest = std::max(widest, size.width);
    return widest + 2 * gap;
}

} // namespace

FontAtlasPacking PackFontAtlas(const std::vector<FontAtlasSize>& sizes, int stripWidth, int gap) {
    FontAtlasPacking packing;
    packing.slots.resize(sizes.size());
    packing.width = std::max(stripWidth, WidestWithGaps(sizes, gap));
    int x = gap, shelfTop = gap, shelfHeight = 0;
    for (size_t index : TallestFirst(sizes)) {
        const FontAtlasSize& size = sizes[index];
        // After a wrap the item fits for certain, because the width is at least the widest item
        // plus two gaps. With gap 2 and width 20, widths 9 and 8 go to x 2 and 13, and the second
        // wraps since 13 + 8 + 2 is 23.
        if (x + size.width + gap > packing.width) {
            shelfTop += shelfHeight + gap;
            x = gap;
            shelfHeight = 0;
        }
        packing.slots[index] = {x, shelfTop};
        x += size.width + gap;
        shelfHeight = std::max(shelfHeight, size.height);
    }
    packing.height = shelfTop + shelfHeight + gap;
    return packing;
}

} // namespace platform
