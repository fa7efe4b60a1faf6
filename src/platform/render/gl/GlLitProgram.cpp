/*
 * Builds one variant of the lit shader and sends its uniforms. Build comes first, then SetCamera
 * at each pass, then Use and, when textured, SetTextureTransform for a batch.
 */
#include "platform/render/gl/GlApi.h"

#include "platform/render/gl/GlLitProgram.h"

#include "platform/render/gl/GlShaderSources.h"

namespace platform {
namespace {

void Uniform3(int location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); }

void Uniform3(int location, Color c) { glUniform3f(location, c.r, c.g, c.b); }

} // namespace

bool GlLitProgram::Build(bool textured) {
    const char* name = textured ? "textured lit" : "lit";
    if (!program.Build(name, GlShaderSources::LitVertex(textured).c_str(), GlShaderSources::LitFragment(textured).c_str()))
        return false;
    if (!textured) return true;
    program.Use();
    // glUniform writes to the program in use, hence the Use above. The sampler reads texture unit
    // 0, and the program keeps that value, so it is set once.
    glUniform1i(program.Uniform("uMainTexture"), 0);
    textureTransform = program.Uniform("uMainTextureTransform");
    return true;
}

void GlLitProgram::SetCamera(const CameraPass& pass, const Matrix4x4& viewProjection) const {
    const FrameLighting& light = pass.lighting;
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    Uniform3(program.Uniform("uLightDirection"), light.lightDirection);
    Uniform3(program.Uniform("uLightColor"), light.lightColor);
    Uniform3(program.Uniform("uAmbientColor"), light.ambientColor);
    Uniform3(program.Uniform("uSkyColor"), light.skyColor);
    glUniform1f(program.Uniform("uRimStrength"), light.rimStrength);
    Uniform3(program.Uniform("uCameraPosition"), pass.position);
}

void GlLitProgram::SetTextureTransform(Vector2 scale, Vector2 offset) const {
    // Scale goes in xy and offset in zw: scale (2, 2) and offset (0.5, 0) arrive as (2, 2, 0.5,
    // 0).
    glUniform4f(textureTransform, scale.x, scale.y, offset.x, offset.y);
}

} // namespace platform
