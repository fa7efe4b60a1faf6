#pragma once
// One weight of the UI's text face, ready for measuring and drawing at any size. Metrics are in
// em: multiply by the text size in pixels. Drawing uses a signed-distance-field atlas (one
// texture per weight, made on the first call to Atlas(): read from the file beside the font that
// a build of it wrote, see FontAtlasFile.h, or built), so glyphs stay crisp from small labels
// to big titles and outlines and shadows come from the same field. The atlas holds printable
// ASCII and the characters listed in Font.cpp; any other character is drawn as the face's
// missing-glyph box.
//
// A missing or broken font file gets one message; the font then measures every character with a
// fixed advance so that layout still works, and draws nothing (Atlas() is nullptr).
#include "platform/math/Rect.h"
#include "platform/render2d/FontAtlasFile.h"
#include "platform/render2d/FontFace.h"
#include "platform/render2d/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct FontGlyph {
    char32_t codepoint = 0;  // 0 for the missing-glyph box
    int index = 0;           // glyph number in the face
    float advance = 0;       // em
    Rect quad;               // em, from the pen on the baseline, y up; set once the atlas is built
    Rect uv;                 // in the atlas texture, y up; set once the atlas is built
};

class Font {
public:
    static constexpr float ATLAS_EM = 48;            // atlas pixels per em
    static constexpr int SDF_PADDING = 8;            // atlas pixels of field around each glyph
    static constexpr int SDF_ON_EDGE = 128;          // field value on the outline (0..255)
    static constexpr float SDF_PER_PIXEL = 16;       // field change per atlas pixel (0..255 scale)
    static constexpr float FALLBACK_ADVANCE = 0.6f;  // em per character without a font file

    explicit Font(std::string path);  // reads the file now
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Loaded() const { return face.Loaded(); }
    float Ascent() const { return metrics.ascent; }     // em above the baseline
    float Descent() const { return metrics.descent; }   // em, negative
    float LineHeight() const;                           // em from one baseline to the next

    const FontGlyph& Glyph(char32_t codepoint) const;   // the missing-glyph box for unknown characters
    float Kerning(const FontGlyph& left, const FontGlyph& right) const;  // em
    const Texture* Atlas();                             // nullptr when the font did not load

private:
    void MakeGlyphTable();
    void MakeAtlas();
    uint64_t Recipe() const;
    FontAtlasFile BuildAtlas(uint64_t recipe) const;
    bool Adopt(const FontAtlasFile& file);

    std::string path;
    FontFace face;
    FontVerticalMetrics metrics{0.8f, -0.2f, 0.0f};  // replaced by the face's own when it loads
    std::vector<FontGlyph> glyphs;                   // [0] the missing-glyph box, then by codepoint
    std::unique_ptr<Texture> atlas;
};

} // namespace platform
