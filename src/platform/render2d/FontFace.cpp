#include "platform/render2d/FontFace.h"

#include "platform/core/Fnv1a.h"

#include <stb_truetype.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace platform {

namespace {

// The file mapped read-only. stb_truetype reads it in place, so only the tables it reads take
// memory: the character map, the advances and the kerning, but not the outlines, which only a
// build of the atlas reads.
struct MappedFile {
    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (bytes) munmap(const_cast<unsigned char*>(bytes), size);
    }

    bool Map(const std::string& path) {
        const int file = open(path.c_str(), O_RDONLY);
        struct stat info {};
        const bool sized = file >= 0 && fstat(file, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
        void* mapped = sized ? mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
        if (file >= 0) close(file);
        if (mapped == MAP_FAILED) return sized;  // an empty file is there, but no font
        bytes = static_cast<const unsigned char*>(mapped);
        size = static_cast<size_t>(info.st_size);
        return true;
    }

    const unsigned char* bytes = nullptr;
    size_t size = 0;
};

constexpr size_t HASH_CHUNK = 64 * 1024;  // bytes read at a time for the fingerprint

} // namespace

struct FontFace::Data {
    std::string path;
    MappedFile file;  // must outlive `info`
    stbtt_fontinfo info{};
    float unitsToEm = 0;
};

FontFace::FontFace() = default;
FontFace::~FontFace() = default;

bool FontFace::Load(const std::string& path, std::string& error) {
    auto loaded = std::make_unique<Data>();
    loaded->path = path;
    if (!loaded->file.Map(path)) {
        error = "no such file";
        return false;
    }
    const unsigned char* bytes = loaded->file.bytes;
    const int offset = bytes ? stbtt_GetFontOffsetForIndex(bytes, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&loaded->info, bytes, offset)) {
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

// The mapping is read-only, so the pages dropped are read again from the file if need be.
void FontFace::ReleaseReadPages() const {
    if (data) madvise(const_cast<unsigned char*>(data->file.bytes), data->file.size, MADV_DONTNEED);
}

// Read through a small buffer rather than the mapping, so that hashing the outlines does not
// bring them into memory.
uint64_t FontFace::Fingerprint() const {
    uint64_t hash = FNV1A_START;
    if (!data) return hash;
    std::ifstream file(data->path, std::ios::binary);
    std::vector<char> chunk(HASH_CHUNK);
    while (file.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || file.gcount() > 0) {
        MixFnv1a(hash, chunk.data(), static_cast<size_t>(file.gcount()));
    }
    return hash;
}

} // namespace platform
