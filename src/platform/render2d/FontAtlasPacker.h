#pragma once
// Packs glyph bitmaps into one atlas strip: tallest first, left to right in shelves, with a gap
// around each so that linear filtering never reads a neighbour. Font calls it once per weight.
#include <vector>

namespace platform {

struct FontAtlasSize {
    int width = 0, height = 0;  // pixels
};

struct FontAtlasSlot {
    int x = 0, y = 0;  // pixels of the slot's top-left corner, y down from the strip's top
};

struct FontAtlasPacking {
    std::vector<FontAtlasSlot> slots;  // one per size, in the order given
    int width = 0;                     // the strip: at least the width asked for, wider if an item needs it
    int height = 0;                    // pixels used, gap included
};

FontAtlasPacking PackFontAtlas(const std::vector<FontAtlasSize>& sizes, int stripWidth, int gap);

} // namespace platform
