#include "platform/render2d/Font.h"

#include "platform/core/Fnv1a.h"
#include "platform/core/Log.h"
#include "platform/render2d/FontAtlasFile.h"
#include "platform/render2d/FontAtlasPacker.h"

#include <algorithm>
#include <filesystem>

namespace platform {

namespace {

// Beyond printable ASCII: what the game's texts and data use (units, names, the diamond counter).
constexpr char32_t EXTRA_CHARACTERS[] = {U'°', U'×', U'ß', U'à', U'ä', U'ç', U'è', U'é', U'ñ', U'ö',
                                         U'ü', U'Ä', U'Ö', U'Ü', U'–', U'—', U'•', U'…', U'◆'};
constexpr char32_t FIRST_PRINTABLE = U' ';
constexpr char32_t LAST_PRINTABLE = U'~';
constexpr int ATLAS_WIDTH = 512;  // pixels; the height grows to fit
constexpr int ATLAS_GAP = 1;      // pixels between glyphs

std::vector<char32_t> AtlasCodepoints() {
    std::vector<char32_t> codepoints;
    for (char32_t c = FIRST_PRINTABLE; c <= LAST_PRINTABLE; ++c) codepoints.push_back(c);
    codepoints.insert(codepoints.end(), std::begin(EXTRA_CHARACTERS), std::end(EXTRA_CHARACTERS));
    std::sort(codepoints.begin(), codepoints.end());
    return codepoints;
}

bool ByCodepoint(const FontGlyph& glyph, char32_t codepoint) { return glyph.codepoint < codepoint; }

// Copies a top-row-first field into the bottom-row-first atlas.
void CopyField(const FontSdfBitmap& field, FontAtlasSlot slot, FontAtlasFile& atlas) {
    for (int row = 0; row < field.height; ++row) {
        const size_t atlasRow = static_cast<size_t>(atlas.height - 1 - (slot.y + row));
        std::copy_n(field.values.begin() + static_cast<std::ptrdiff_t>(row) * field.width, field.width,
                    atlas.field.begin() + static_cast<std::ptrdiff_t>(atlasRow * atlas.width + slot.x));
    }
}

FontAtlasFile::Glyph PlaceGlyph(char32_t codepoint, const FontSdfBitmap& field, FontAtlasSlot slot, int atlasWidth,
                                int atlasHeight) {
    const float em = Font::ATLAS_EM;
    return {codepoint,
            {field.left / em, -(field.top + field.height) / em, field.width / em, field.height / em},
            {static_cast<float>(slot.x) / atlasWidth, static_cast<float>(atlasHeight - slot.y - field.height) / atlasHeight,
             static_cast<float>(field.width) / atlasWidth, static_cast<float>(field.height) / atlasHeight}};
}

template <class T>
void Mix(uint64_t& hash, const T& value) { MixFnv1a(hash, &value, sizeof value); }

} // namespace

Font::Font(std::string filePath) : path(std::move(filePath)) {
    std::string error;
    if (face.Load(path, error)) {
        metrics = face.VerticalMetrics();
    } else {
        Log::Warning("font " + path + " could not be loaded (" + error + "); text is measured with a fixed advance and not drawn");
    }
    MakeGlyphTable();
    // The character map and the advances are in the table now; only kerning reads the file again.
    face.ReleaseReadPages();
}

float Font::LineHeight() const { return metrics.ascent - metrics.descent + metrics.lineGap; }

void Font::MakeGlyphTable() {
    glyphs.push_back({0, 0, Loaded() ? face.Advance(0) : FALLBACK_ADVANCE, {}, {}});
    for (char32_t c : AtlasCodepoints()) {
        const int index = face.GlyphIndex(c);
        if (Loaded() && index == 0) continue;  // the face lacks it: it reads as the box
        glyphs.push_back({c, index, Loaded() ? face.Advance(index) : FALLBACK_ADVANCE, {}, {}});
    }
}

const FontGlyph& Font::Glyph(char32_t codepoint) const {
    auto found = std::lower_bound(glyphs.begin() + 1, glyphs.end(), codepoint, ByCodepoint);
    return found != glyphs.end() && found->codepoint == codepoint ? *found : glyphs.front();
}

float Font::Kerning(const FontGlyph& left, const FontGlyph& right) const { return face.Kerning(left.index, right.index); }

const Texture* Font::Atlas() {
    if (!atlas && Loaded()) MakeAtlas();
    return atlas.get();
}

// From the file beside the font when it was made by this recipe; otherwise built, and the file
// written again for the next start.
void Font::MakeAtlas() {
    const std::string file = std::filesystem::path(path).replace_extension(".atlas").string();
    FontAtlasFile kept;
    const uint64_t recipe = Recipe();  // reads the whole font file: once
    if (kept.Read(file, recipe) && Adopt(kept)) return;
    const FontAtlasFile built = BuildAtlas(recipe);
    Adopt(built);
    std::string error;
    if (!built.Write(file, error)) Log::Warning("font atlas " + file + " could not be kept (" + error + "); it is built at every start");
}

// The font file and everything the build of the atlas depends on.
uint64_t Font::Recipe() const {
    uint64_t hash = face.Fingerprint();
    for (float value : {ATLAS_EM, SDF_PER_PIXEL}) Mix(hash, value);
    for (int value : {SDF_PADDING, SDF_ON_EDGE, ATLAS_WIDTH, ATLAS_GAP}) Mix(hash, value);
    for (const FontGlyph& glyph : glyphs) {
        Mix(hash, glyph.codepoint);
        Mix(hash, glyph.index);
    }
    return hash;
}

FontAtlasFile Font::BuildAtlas(uint64_t recipe) const {
    std::vector<FontSdfBitmap> fields;
    std::vector<FontAtlasSize> sizes;
    for (const FontGlyph& glyph : glyphs) {
        fields.push_back(face.Sdf(glyph.index, ATLAS_EM, SDF_PADDING, SDF_ON_EDGE, SDF_PER_PIXEL));
        sizes.push_back({fields.back().width, fields.back().height});
    }
    const FontAtlasPacking packing = PackFontAtlas(sizes, ATLAS_WIDTH, ATLAS_GAP);
    FontAtlasFile built{recipe, packing.width, packing.height, {}, std::vector<uint8_t>(static_cast<size_t>(packing.width) * packing.height)};
    for (size_t i = 0; i < glyphs.size(); ++i) {
        CopyField(fields[i], packing.slots[i], built);
        built.glyphs.push_back(PlaceGlyph(glyphs[i].codepoint, fields[i], packing.slots[i], packing.width, packing.height));
    }
    return built;
}

// Takes the glyphs' places and the field, as alpha under white; false when the file is of
// other glyphs than this font's.
bool Font::Adopt(const FontAtlasFile& file) {
    if (file.glyphs.size() != glyphs.size()) return false;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (file.glyphs[i].codepoint != glyphs[i].codepoint) return false;
    }
    for (size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i].quad = file.glyphs[i].quad;
        glyphs[i].uv = file.glyphs[i].uv;
    }
    std::vector<Color32> pixels(file.field.size(), {255, 255, 255, 0});
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i].a = file.field[i];
    atlas = std::make_unique<Texture>();
    atlas->name = std::filesystem::path(path).stem().string() + " atlas";
    atlas->SetPixels(file.width, file.height, std::move(pixels));
    return true;
}

} // namespace platform
