#pragma once
// The renderer's shader sources, without their #version line (GlProgram adds the one the
// context speaks). They keep to what GLSL 3.30 core and GLSL ES 3.00 share.
//
// Lit: instanced meshes. Per vertex: position (0), normal (1), uv (2); per instance: the model
// matrix's columns (3-6) and the colour (7). Per batch: when uTextured, the colour is multiplied
// by uMainTexture (unit 0) at uv × uMainTextureTransform.xy + uMainTextureTransform.zw. Gentle
// light: wrapped diffuse from one directional light, a hemisphere of ambient light (ambient
// below, sky above) and a faint rim of sky light.
//
// Particle: camera-facing quads. Per vertex: the quad corner (0); per instance: centre and size
// (1), streak vector (2), colour (3). The sprite is a soft round dot made in the fragment shader.
namespace platform::GlShaderSources {

extern const char* const LIT_VERTEX;
extern const char* const LIT_FRAGMENT;
extern const char* const PARTICLE_VERTEX;
extern const char* const PARTICLE_FRAGMENT;

} // namespace platform::GlShaderSources
