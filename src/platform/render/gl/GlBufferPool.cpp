/*
 * Keeps a growing list of stream buffers and a cursor into it; Fill takes the buffer at the cursor
 * and Rewind starts again from the first.
 */
#include "platform/render/gl/GlApi.h"

#include "platform/render/gl/GlBufferPool.h"

namespace platform {

GlBufferPool::~GlBufferPool() {
    if (!buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
}

void GlBufferPool::Rewind() { next = 0; }

unsigned GlBufferPool::Fill(const void* data, size_t bytes) {
    // A buffer is made only when a frame needs more than any before it.
    if (next == buffers.size()) {
        GLuint made = 0;
        glGenBuffers(1, &made);
        buffers.push_back(made);
    }
    const GLuint buffer = buffers[next++];
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
    return buffer;
}

} // namespace platform
