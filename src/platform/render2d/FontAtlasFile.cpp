/*
 * Saves a built glyph atlas and loads it back in one fixed order: magic, recipe, glyph count,
 * width, height, glyphs, then one field byte per pixel. Numbers are stored as raw memory, so the
 * file has the byte order of the machine that wrote it. Read takes only a file whose recipe equals
 * the caller's; on false, Font builds the atlas again.
 */
#include "platform/render2d/FontAtlasFile.h"

#include "platform/core/FileBytes.h"

#include <cstring>
#include <fstream>
#include <string>

namespace platform {
namespace {

constexpr char MAGIC[8] = {'L', 'S', 'A', 'T', 'L', 'A', 'S', '1'};
constexpr uint32_t MOST_GLYPHS = 4096;
constexpr uint32_t LARGEST_SIDE = 8192;  // pixels

template <class T>
bool ReadValue(std::istream& in, T& value) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

template <class T>
void WriteValue(std::ostream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

bool ReadRect(std::istream& in, Rect& rect) {
    return ReadValue(in, rect.x) && ReadValue(in, rect.y) && ReadValue(in, rect.width) && ReadValue(in, rect.height);
}

void WriteRect(std::ostream& out, const Rect& rect) {
    for (float value : {rect.x, rect.y, rect.width, rect.height}) WriteValue(out, value);
}

bool ReadHeader(std::istream& in, uint64_t expectedRecipe, uint32_t& count, uint32_t& width, uint32_t& height) {
    char magic[sizeof MAGIC];
    uint64_t recipe = 0;
    if (!ReadValue(in, magic) || std::memcmp(magic, MAGIC, sizeof MAGIC) != 0) return false;
    if (!ReadValue(in, recipe) || recipe != expectedRecipe) return false;
    if (!ReadValue(in, count) || !ReadValue(in, width) || !ReadValue(in, height)) return false;
    // Checked before Read sizes its buffers from these numbers: the field can ask for at most 8192
    // x 8192 = 67,108,864 bytes.
    return count <= MOST_GLYPHS && width <= LARGEST_SIDE && height <= LARGEST_SIDE;
}

} // namespace

bool FontAtlasFile::Read(const std::string& path, uint64_t expectedRecipe) {
    std::ifstream in(path, std::ios::binary);
    uint32_t count = 0, w = 0, h = 0;
    if (!in || !ReadHeader(in, expectedRecipe, count, w, h)) return false;
    // Glyphs and field are read into locals and moved into the members after the last check, so a
    // Read that returns false leaves the object as it was.
    std::vector<Glyph> read(count);
    for (Glyph& glyph : read) {
        uint32_t codepoint = 0;
        if (!ReadValue(in, codepoint) || !ReadRect(in, glyph.quad) || !ReadRect(in, glyph.uv)) return false;
        glyph.codepoint = codepoint;
    }
    std::vector<uint8_t> values(static_cast<size_t>(w) * h);
    if (!in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size()))) return false;
    if (in.peek() != std::char_traits<char>::eof()) return false;  // longer than its header says
    recipe = expectedRecipe;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    glyphs = std::move(read);
    field = std::move(values);
    return true;
}

// Order and widths must match ReadHeader and Read: a header of 8 + 8 + 3 x 4 = 28 bytes, then 4 +
// 2 x 16 = 36 per glyph, then the field.
bool FontAtlasFile::Write(const std::string& path, std::string& error) const {
    return WriteFileWhole(path, [this](std::ostream& out) {
        out.write(MAGIC, sizeof MAGIC);
        WriteValue(out, recipe);
        for (uint32_t value : {static_cast<uint32_t>(glyphs.size()), static_cast<uint32_t>(width), static_cast<uint32_t>(height)}) {
            WriteValue(out, value);
        }
        for (const Glyph& glyph : glyphs) {
            WriteValue(out, static_cast<uint32_t>(glyph.codepoint));
            WriteRect(out, glyph.quad);
            WriteRect(out, glyph.uv);
        }
        out.write(reinterpret_cast<const char*>(field.data()), static_cast<std::streamsize>(field.size()));
    }, error);
}

} // namespace platform
