#include "platform/render2d/FontFace.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace platform {

struct FontFace::Data {
    std::vector<unsigned char> bytes;  // stb_truetype reads the file in place: it must outlive `info`
    stbtt_fontinfo info{};
    float unitsToEm = 0;
};

FontFace::FontFace() = default;
FontFace::~FontFace() = default;

bool FontFace::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "no such file";
        return false;
    }
    auto loaded = std::make_unique<Data>();
    loaded->bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const int offset = loaded->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(loaded->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&loaded->info, loaded->bytes.data(), offset)) {
        error = "not a TrueType font";
        return false;
    }
    loaded->unitsToEm = stbtt_ScaleForMappingEmToPixels(&loaded->info, 1.0f);
    data = std::move(loaded);
    return true;
}

int FontFace::GlyphIndex(char32_t codepoint) const {
    return data ? stbtt_FindGlyphIndex(&data->info, static_cast<int>(codepoint)) : 0;
}

FontVerticalMetrics FontFace::VerticalMetrics() const {
    if (!data) return {};
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&data->info, &ascent, &descent, &lineGap);
    return {ascent * data->unitsToEm, descent * data->unitsToEm, lineGap * data->unitsToEm};
}

float FontFace::Advance(int glyph) const {
    if (!data) return 0;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&data->info, glyph, &advance, &bearing);
    return advance * data->unitsToEm;
}

float FontFace::Kerning(int left, int right) const {
    return data ? stbtt_GetGlyphKernAdvance(&data->info, left, right) * data->unitsToEm : 0;
}

FontSdfBitmap FontFace::Sdf(int glyph, float emPx, int padding, uint8_t onEdge, float distanceScale) const {
    FontSdfBitmap sdf;
    if (!data) return sdf;
    unsigned char* values = stbtt_GetGlyphSDF(&data->info, data->unitsToEm * emPx, glyph, padding, onEdge,
                                              distanceScale, &sdf.width, &sdf.height, &sdf.left, &sdf.top);
    if (!values) return {};  // no ink; stb leaves the sizes unset
    sdf.values.assign(values, values + static_cast<size_t>(sdf.width) * sdf.height);
    stbtt_FreeSDF(values, nullptr);
    return sdf;
}

uint64_t FontFace::Fingerprint() const {
    uint64_t hash = 14695981039346656037ull;
    if (!data) return hash;
    for (unsigned char byte : data->bytes) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

} // namespace platform
