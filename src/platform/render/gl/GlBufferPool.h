#pragma once
// Vertex buffers for data that changes every draw (instances, particles). Each draw of a frame
// takes a buffer of its own, and the same buffers are handed out again, in the same order, the
// next frame. Refilling one buffer for every draw makes some drivers (Mesa's among them) wait
// for the previous draw to finish; by the next frame the old contents are long used.
#include <cstddef>
#include <vector>

namespace platform {

class GlBufferPool {
public:
    GlBufferPool() = default;
    ~GlBufferPool();
    GlBufferPool(const GlBufferPool&) = delete;
    GlBufferPool& operator=(const GlBufferPool&) = delete;

    void Rewind();  // at the start of a frame
    // A buffer bound to GL_ARRAY_BUFFER and filled with `bytes` from `data`.
    unsigned Fill(const void* data, size_t bytes);

private:
    std::vector<unsigned> buffers;
    size_t next = 0;
};

} // namespace platform
