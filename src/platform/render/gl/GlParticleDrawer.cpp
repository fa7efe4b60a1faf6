/*
 * Draws particles as instances of one four-corner quad. The constructor makes the quad, SetCamera
 * stores the view, and Draw builds the shader if needed, sends the camera, streams the instances
 * through the shared pool and issues one call. Draw changes blending, depth writes and culling for
 * itself and then sets them to the values the mesh draws use.
 */
#include "platform/render/gl/GlApi.h"

#include "platform/render/gl/GlParticleDrawer.h"

#include "platform/render/gl/GlShaderSources.h"

#include <cstddef>

namespace platform {
namespace {

void InstanceAttribute(GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance), reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, 1);
}

} // namespace

GlParticleDrawer::GlParticleDrawer() {
    // A unit square centred on the origin, two floats per corner, so a corner lies half a unit
    // from the centre along each axis.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};  // a triangle strip
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &cornerBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

GlParticleDrawer::~GlParticleDrawer() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &cornerBuffer);
}

void GlParticleDrawer::SetCamera(const CameraPass& pass, const Matrix4x4& viewProjection) {
    // Only stored here: the program may not be built yet, and uniforms can be sent only while it
    // is in use.
    camera = pass;
    cameraViewProjection = viewProjection;
}

// Built on the first draw: most screens show no particles, and a start need not wait for them.
bool GlParticleDrawer::Ready() {
    if (!tried) {
        // Set before building, so a shader that fails is not compiled again at every draw.
        tried = true;
        if (program.Build("particle", GlShaderSources::PARTICLE_VERTEX, GlShaderSources::PARTICLE_FRAGMENT)) {
            uniforms = {program.Uniform("uViewProjection"), program.Uniform("uCameraRight"), program.Uniform("uCameraUp"),
                        program.Uniform("uCameraPosition")};
        }
    }
    return program.Valid();
}

void GlParticleDrawer::SetUniforms() const {
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, cameraViewProjection.m);
    glUniform3f(uniforms.right, camera.right.x, camera.right.y, camera.right.z);
    glUniform3f(uniforms.up, camera.up.x, camera.up.y, camera.up.z);
    glUniform3f(uniforms.position, camera.position.x, camera.position.y, camera.position.z);
}

void GlParticleDrawer::Draw(const ParticleBatch& batch, GlBufferPool& buffers) {
    if (!Ready()) return;
    program.Use();
    SetUniforms();
    glBindVertexArray(vertexArray);
    // Fill leaves its buffer bound to GL_ARRAY_BUFFER, and the attribute pointers below capture
    // that binding. The pool hands out a different buffer from draw to draw, so the pointers are
    // set each time.
    buffers.Fill(batch.particles, batch.count * sizeof(ParticleInstance));
    InstanceAttribute(1, 4, offsetof(ParticleInstance, position));
    InstanceAttribute(2, 3, offsetof(ParticleInstance, stretch));
    InstanceAttribute(3, 4, offsetof(ParticleInstance, color));
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.count));
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace platform
