/*
 * Keeps one GL texture per Texture object that has been bound, found by object id. Bind looks up
 * or makes the entry, binds it and uploads the pixels when the stored version differs from the
 * texture's. Upload writes to whichever texture is bound, so it relies on Bind having bound the
 * right one first. Sweep drops the entries whose id no longer finds a live object.
 */
#include "platform/render/gl/GlApi.h"

#include "platform/render/gl/GlTextureCache.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

constexpr int BAND_PIXELS = 16 * 1024;  // of scratch per band of rows: 64 KB

// Adding 127 rounds to the nearest value instead of down: 3 at alpha 128 is 384 / 255, about 1.5,
// and gives 2.
uint8_t Premultiply(uint8_t channel, uint8_t alpha) { return static_cast<uint8_t>((channel * alpha + 127) / 255); }

// The minifying filter must be set: GL's default one expects mipmaps, and with level 0 alone the
// texture would count as incomplete and not sample properly.
void SetSampling(const Texture& texture) {
    const GLint filter = texture.Filter() == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

GlTextureCache::~GlTextureCache() {
    for (const Entry& entry : entries) glDeleteTextures(1, &entry.name);
}

void GlTextureCache::Bind(const Texture& texture) {
    Entry& entry = Find(texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    // Tested only after binding, since an unchanged texture still has to be bound for the draw.
    if (entry.version == texture.Version()) return;
    Upload(texture);
    entry.version = texture.Version();
}

// The reference holds only until the next call that adds or sweeps entries, as the vector may move
// them.
GlTextureCache::Entry& GlTextureCache::Find(const Texture& texture) {
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.texture == texture.Id(); });
    if (found != entries.end()) return *found;
    Entry& entry = entries.emplace_back();
    entry.texture = texture.Id();
    glGenTextures(1, &entry.name);
    return entry;
}

// An empty texture goes up as one clear pixel, so that it draws nothing rather than black. Rows
// go up in bands through a small scratch, so that a large page never has a second whole copy.
void GlTextureCache::Upload(const Texture& texture) {
    // Unpack alignment is state of the whole context, so it is set here rather than assumed.
    // Four-byte pixels meet it without row padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    SetSampling(texture);
    const std::vector<Color32>& pixels = texture.Pixels();
    if (pixels.empty()) {
        const Color32 clear{0, 0, 0, 0};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
        return;
    }
    const int width = texture.Width(), height = texture.Height();
    // The null pointer reserves storage only; the bands below fill it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A width of 1000 gives bands of 16 rows. Above 16384 the division gives 0, which would keep
    // the loop from advancing, hence at least one row.
    const int bandRows = std::max(1, BAND_PIXELS / width);
    for (int y = 0; y < height; y += bandRows) {
        const int rows = std::min(bandRows, height - y);
        const auto first = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
        band.assign(first, first + static_cast<std::ptrdiff_t>(rows) * width);
        for (Color32& p : band) p = {Premultiply(p.r, p.a), Premultiply(p.g, p.a), Premultiply(p.b, p.a), p.a};
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

void GlTextureCache::Sweep() {
    // Deleting inside the predicate works because remove_if applies it exactly once to each entry.
    // It has to happen here, since the entries left past the new end no longer hold reliable
    // names.
    auto gone = std::remove_if(entries.begin(), entries.end(), [](const Entry& e) {
        if (Object::Find(e.texture)) return false;
        glDeleteTextures(1, &e.name);
        return true;
    });
    entries.erase(gone, entries.end());
}

} // namespace platform
