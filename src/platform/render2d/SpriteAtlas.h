#pragma once
// One texture for a screen's text and its small pictures (icons, the diamond, the tutorial hand),
// so that they share draw calls instead of one each: the page holds a copy of one font's atlas
// (the bold one, which the screens use) at its lower left, with the same height, and the
// pictures beside it. A picture is copied the first time it is drawn and again whenever its
// Version() rises; each copy has a one-pixel border of its own edge pixels, so that linear
// filtering at its rim samples what a clamped texture would.
//
// Pictures that repeat, are sampled nearest, are larger than MAX_SIDE, or are drawn with a uv
// rectangle beyond 0..1 stay out, as do those that find no room; they are drawn from their own
// texture as before. The page is made by Seed, or with the first picture placed in it.
#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/render2d/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class SpriteAtlas {
public:
    static constexpr int PAGE_WIDTH = 1024, MIN_HEIGHT = 512;  // pixels
    static constexpr int MAX_SIDE = 256;                      // pixels of the largest picture taken
    static constexpr int BORDER = 1;                          // pixels of edge copied around each

    // Makes the page around a copy of `glyphs` (a font atlas), unless the page exists already.
    void Seed(const Texture& glyphs);
    // Whether the page holds a copy of this font atlas, and where a uv of it lies in the page.
    bool HoldsGlyphs(const Texture* atlas) const { return atlas && atlas->Id() == glyphs; }
    Rect GlyphUv(Rect uv) const;
    // Where `uv` of `sprite` lies in the page; false when the picture stays out.
    bool Find(const Texture& sprite, Rect uv, Rect& pageUv);
    const Texture* Page() const { return page.get(); }  // nullptr until made

private:
    struct Slot {
        ObjectId sprite;
        uint32_t version = 0;
        int x = 0, y = 0;  // the picture's lower-left pixel in the page, inside its border
    };

    static bool Fits(const Texture& sprite, Rect uv);
    Slot* SlotOf(const Texture& sprite);
    Slot* Place(const Texture& sprite);
    void Copy(const Texture& sprite, Slot& slot);

    void MakePage(int height, std::vector<Color32> pixels);  // PAGE_WIDTH × height of them

    std::unique_ptr<Texture> page;
    ObjectId glyphs;                      // the font atlas copied in, if any
    float glyphScaleX = 1, glyphScaleY = 1;  // of the font atlas's uv into the page's
    std::vector<Slot> slots;
    int shelfStart = 0;                   // pixels: the pictures' rows start here, right of the glyphs
    int shelfX = 0, shelfY = 0, shelfHeight = 0;  // the open row of pictures, pixels
};

} // namespace platform
