#pragma once
// A font's built atlas kept in a file beside the font (DejaVuSans.ttf → DejaVuSans.atlas), so
// that a start draws its first text without building the distance fields, which costs more than
// everything else a start does. The file is named by a recipe: a hash of the font file, the
// atlas's build parameters and its characters. A file made from another recipe, or a short or
// broken one, is not read, and the font builds its atlas as before and writes the file again.
//
// Layout, in the byte order of the machine (little-endian on every one the game runs on):
//   "LSATLAS1", recipe (8 bytes), glyph count, width, height (4 bytes each),
//   per glyph: codepoint (4 bytes), quad and uv (4 floats each, as FontGlyph),
//   then width × height field values (the atlas's alpha), bottom row first.
#include "platform/math/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct FontAtlasFile {
    struct Glyph {
        char32_t codepoint = 0;
        Rect quad, uv;
    };

    uint64_t recipe = 0;
    int width = 0, height = 0;
    std::vector<Glyph> glyphs;
    std::vector<uint8_t> field;  // width × height, bottom row first

    // False, leaving this as it was, when the file is missing, broken or of another recipe.
    bool Read(const std::string& path, uint64_t expectedRecipe);
    // Writes a temporary file and renames it over `path`, so a reader never sees half a file.
    // False, with the reason in `error`, when the folder cannot be written.
    bool Write(const std::string& path, std::string& error) const;
};

} // namespace platform
