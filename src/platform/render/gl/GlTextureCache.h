#pragma once
// GPU copies of Textures for the 2D renderer: made on first use, uploaded again whenever the
// texture's Version() has risen, and deleted by Sweep once the texture is gone. Pixels are
// premultiplied by their alpha on the way up, so that linear filtering never darkens edges.
// Call every function with the context current; destroy the cache before the context.
#include "platform/core/Object.h"
#include "platform/render2d/Texture.h"

#include <cstdint>
#include <vector>

namespace platform {

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    void Bind(const Texture& texture);  // to unit 0, uploading first if needed
    void Sweep();                       // deletes the copies of destroyed textures

private:
    struct Entry {
        ObjectId texture;
        unsigned name = 0;  // GL texture
        uint32_t version = 0;
    };
    Entry& Find(const Texture& texture);
    void Upload(const Texture& texture);

    std::vector<Entry> entries;        // a UI uses a handful of textures: a flat list is enough
    std::vector<Color32> band;           // scratch for uploads: a band of rows, premultiplied
};

} // namespace platform
