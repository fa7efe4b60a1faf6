/*
 * Turns a 2D draw list into quads and issues one indexed draw per batch. The GL objects are made
 * at the first draw that has commands, and a failed shader build is remembered, so later draws
 * return early. Each draw sets its own state, uploads the vertices, walks the batches in order and
 * switches scissoring and blending off again. The GL context must be current for drawing, and for
 * destruction once a draw has created the objects.
 */
#include "platform/render/gl/GlApi.h"

#include "platform/render/gl/Gl2DRenderer.h"

#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"

#include <cstddef>
#include <vector>

namespace platform {

namespace {

void SetAttribute(GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    // The attribute keeps the buffer bound to GL_ARRAY_BUFFER at this call, so the vertex buffer
    // must be bound first; the offset is in bytes from its start.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Draw2DVertex), reinterpret_cast<const void*>(offset));
}

// Two triangles per quad over the vertex order bottom-left, bottom-right, top-right, top-left.
std::vector<GLuint> QuadIndices(size_t quads) {
    std::vector<GLuint> indices;
    indices.reserve(quads * 6);
    for (GLuint q = 0; q < quads; ++q) {
        // Quad 1 gives 4, 5, 6, 6, 7, 4.
        for (GLuint corner : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(q * 4 + corner);
    }
    return indices;
}

} // namespace

Gl2DRenderer::Gl2DRenderer(FontSet& fonts) : mesh(fonts), white(Texture::Solid(Color::White())) {}

Gl2DRenderer::~Gl2DRenderer() {
    if (!started) return;
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

bool Gl2DRenderer::Ready() {
    if (started) return !broken;
    started = true;
    broken = !program.Build();
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);  // the vertex array remembers it
    SetAttribute(0, 2, offsetof(Draw2DVertex, x));
    SetAttribute(1, 2, offsetof(Draw2DVertex, u));
    SetAttribute(2, 4, offsetof(Draw2DVertex, r));
    SetAttribute(3, 4, offsetof(Draw2DVertex, mode));
    return !broken;
}

void Gl2DRenderer::Draw(const Draw2DList& list, int screenWidth, int screenHeight) {
    drawCalls = 0;
    // Ready comes last so that an empty list creates no GL objects.
    if (list.Commands().empty() || screenWidth <= 0 || screenHeight <= 0 || !Ready()) return;
    mesh.Build(list);
    if (mesh.Vertices().empty()) return;
    SetState(screenWidth, screenHeight);
    Upload();
    for (const Draw2DBatch& batch : mesh.Batches()) DrawBatch(batch);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    textures.Sweep();
}

void Gl2DRenderer::SetState(int screenWidth, int screenHeight) {
    glViewport(Screen::OriginX(), Screen::OriginY(), screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use(screenWidth, screenHeight);
    // Bound before Upload, whose index data goes to the element buffer this vertex array holds.
    glBindVertexArray(vertexArray);
}

// The index buffer only grows (doubling), so a steady frame sends the vertices alone.
void Gl2DRenderer::Upload() {
    const auto& vertices = mesh.Vertices();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Draw2DVertex)), vertices.data(), GL_STREAM_DRAW);
    const size_t quads = vertices.size() / 4;
    if (quads <= indexedQuads) return;
    // Room for 100 quads becomes 200 when 120 are needed, but 500 when 500 are.
    indexedQuads = std::max(quads, indexedQuads * 2);
    const std::vector<GLuint> indices = QuadIndices(indexedQuads);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
}

void Gl2DRenderer::DrawBatch(const Draw2DBatch& batch) {
    if (batch.clipped) {
        // Edges are rounded, not sizes, so clips that share an edge meet without a gap or overlap.
        const int left = Mathf::RoundToInt(batch.clip.xMin()), bottom = Mathf::RoundToInt(batch.clip.yMin());
        const int right = Mathf::RoundToInt(batch.clip.xMax()), top = Mathf::RoundToInt(batch.clip.yMax());
        glEnable(GL_SCISSOR_TEST);
        // Scissor boxes count from the surface's corner, hence the origin; a negative size would
        // be a GL error, while zero draws nothing.
        glScissor(Screen::OriginX() + left, Screen::OriginY() + bottom, std::max(right - left, 0), std::max(top - bottom, 0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    textures.Bind(batch.texture ? *batch.texture : *white);
    // A byte offset into the index buffer: quad 3 starts at 3 * 6 * 4 = 72.
    const auto firstIndex = static_cast<size_t>(batch.firstQuad) * 6 * sizeof(GLuint);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex));
    ++drawCalls;
}

} // namespace platform
