#pragma once
// The renderer's shader sources, without their #version line (GlProgram adds the one the
// context speaks). They keep to what GLSL 3.30 core and GLSL ES 3.00 share.
//
// Lit: instanced meshes. Per vertex: position (0), normal (1), uv (2); per instance: the model
// matrix's columns (3-6) and the colour (7). Gentle light, per vertex: wrapped diffuse from one
// directional light, a hemisphere of ambient light (ambient below, sky above) and a faint rim of
// sky light. Two kinds, so that a plain surface pays for no texture: the textured kind multiplies
// the colour by uMainTexture (unit 0) at uv × uMainTextureTransform.xy + uMainTextureTransform.zw.
//
// Particle: camera-facing quads. Per vertex: the quad corner (0); per instance: centre and size
// (1), streak vector (2), colour (3). The sprite is a soft round dot made in the fragment shader.
#include <string>

namespace platform::GlShaderSources {

std::string LitVertex(bool textured);
std::string LitFragment(bool textured);
extern const char* const PARTICLE_VERTEX;
extern const char* const PARTICLE_FRAGMENT;

} // namespace platform::GlShaderSources
