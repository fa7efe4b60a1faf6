#pragma once
// One TrueType face read from a file, behind a small interface so that stb_truetype stays inside
// FontFace.cpp. Lengths are in em (multiply by the text size in pixels) with y up from the
// baseline, except in the glyph bitmaps, which come top row first as stb_truetype makes them.
// Font builds on this; nothing else needs it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct FontVerticalMetrics {
    float ascent = 0;   // em above the baseline
    float descent = 0;  // em, negative: below the baseline
    float lineGap = 0;  // em between one line's descent and the next line's ascent
};

// A glyph's signed-distance field: values rise towards the inside, `onEdge` on the outline.
struct FontSdfBitmap {
    int width = 0, height = 0;  // pixels, padding included; 0 × 0 for a glyph with no ink (space)
    int left = 0, top = 0;      // pixels from the pen on the baseline to the top-left corner, y down
    std::vector<uint8_t> values;  // width × height, top row first
};

class FontFace {
public:
    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Reads and parses the file; on failure returns false and says why in `error`.
    bool Load(const std::string& path, std::string& error);
    bool Loaded() const { return data != nullptr; }

    int GlyphIndex(char32_t codepoint) const;        // 0 is the face's "missing glyph" box
    FontVerticalMetrics VerticalMetrics() const;
    float Advance(int glyph) const;                  // em
    float Kerning(int left, int right) const;        // em added between two neighbouring glyphs
    // The field of `glyph` drawn with an em of `emPx` pixels, `padding` pixels of margin, and values
    // that change by `distanceScale` per pixel away from the outline.
    FontSdfBitmap Sdf(int glyph, float emPx, int padding, uint8_t onEdge, float distanceScale) const;
    // A hash of the file's bytes (FNV-1a, 64 bits), telling one font file from another.
    uint64_t Fingerprint() const;
    // Gives back the memory of the file's pages read so far, once their values are kept elsewhere
    // (the glyph table); a later read brings back only the pages it touches.
    void ReleaseReadPages() const;

private:
    struct Data;
    std::unique_ptr<Data> data;
};

} // namespace platform
