/*
 * Holds the GLSL text of the lit mesh and particle programs and assembles the lit ones on request.
 * A lit source joins an optional TEXTURED define, the shared Shoulder function and a stage body,
 * so that one body serves both kinds through #ifdef. The two stages of a program must be asked for
 * with the same flag, because the define decides which varyings pass between them. The untextured
 * kind finishes its colour in the vertex stage; the textured one carries light and rim separately
 * and finishes per pixel. The particle sources take nothing from the lit ones.
 */
#include "platform/render/gl/GlShaderSources.h"

namespace platform::GlShaderSources {

namespace {

// Has to stand ahead of the body, because the preprocessor resolves the #ifdef tests in text
// order.
constexpr const char* TEXTURED_LINE = "#define TEXTURED\n";

// A colour brighter than 0.85 is eased towards 1 instead of clipped, so white surfaces keep
// their shading; scaling all three channels alike keeps the hue.
constexpr const char* SHOULDER = R"(
vec3 Shoulder(vec3 c) {
    float peak = max(max(c.r, c.g), c.b);
    if (peak <= 0.85) return c;
    float over = peak - 0.85;
    return c * ((0.85 + over / (1.0 + over / 0.15)) / peak);
}
)";

// The light is worked out per vertex: the scene is mostly flat faces, where that is the light
// of every pixel, and on a software renderer per-pixel light was most of a frame's cost.
constexpr const char* LIT_VERTEX_BODY = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;
uniform vec3 uSkyColor;
uniform float uRimStrength;
uniform vec3 uCameraPosition;
#ifdef TEXTURED
uniform vec4 uMainTextureTransform;
out vec2 vUv;
out vec3 vLitColor;  // the instance colour under the light; the texel multiplies it
out vec3 vRim;
out float vAlpha;
#else
out vec4 vColor;     // final: an untextured surface needs nothing more per pixel
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The cofactor matrix carries normals correctly under any scale; the sign undoes mirroring.
    mat3 m = mat3(model);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float handedness = dot(cross(m[0], m[1]), m[2]) < 0.0 ? -1.0 : 1.0;
    vec3 n = normalize(cofactor * aNormal * handedness);
    float wrapped = dot(n, -uLightDirection) * 0.5 + 0.5;
    vec3 hemisphere = mix(uAmbientColor, uSkyColor, n.y * 0.5 + 0.5);
    float facing = max(dot(n, normalize(uCameraPosition - world.xyz)), 0.0);
    // Rim light belongs on the sides of things, not on floors seen at a grazing angle.
    float rim = pow(1.0 - facing, 3.0) * (1.0 - abs(n.y)) * uRimStrength;
    vec3 litColor = aColor.rgb * (hemisphere + uLightColor * wrapped * wrapped);
#ifdef TEXTURED
    vUv = aUv * uMainTextureTransform.xy + uMainTextureTransform.zw;
    vLitColor = litColor;
    vRim = uSkyColor * rim;
    vAlpha = aColor.a;
#else
    vColor = vec4(Shoulder(litColor + uSkyColor * rim), aColor.a);
#endif
    gl_Position = uViewProjection * world;
}
)";

// Light and rim arrive apart so that the texel multiplies only the light, and the rim is as strong
// on a dark texel as on a pale one. Shoulder has to wait for their sum: a peak of 1.0 is 0.15 over
// and comes out as 0.85 + 0.15 / 2 = 0.925. Dividing by alpha turns a stored (0.25, 0, 0, 0.5)
// back into a red of 0.5; a texel with zero alpha skips the division, which would be by zero.
constexpr const char* LIT_FRAGMENT_BODY = R"(
layout(location = 0) out vec4 fragColor;
#ifdef TEXTURED
uniform sampler2D uMainTexture;
in vec2 vUv;
in vec3 vLitColor;
in vec3 vRim;
in float vAlpha;
// Textures go up premultiplied; the surface wants the straight colour back.
vec4 MainTexel() {
    vec4 texel = texture(uMainTexture, vUv);
    return texel.a > 0.0 ? vec4(texel.rgb / texel.a, texel.a) : texel;
}
void main() {
    vec4 texel = MainTexel();
    fragColor = vec4(Shoulder(texel.rgb * vLitColor + vRim), texel.a * vAlpha);
}
#else
in vec4 vColor;
void main() { fragColor = vColor; }
#endif
)";

// Shoulder goes into both stages although each kind calls it in just one, the vertex stage when
// untextured and the fragment stage when textured. A function that is never called is legal GLSL.
std::string LitSource(bool textured, const char* body) {
    return std::string(textured ? TEXTURED_LINE : "") + SHOULDER + body;
}

} // namespace

std::string LitVertex(bool textured) { return LitSource(textured, LIT_VERTEX_BODY); }

std::string LitFragment(bool textured) { return LitSource(textured, LIT_FRAGMENT_BODY); }

// Without a streak the quad is spanned by the camera's right and up vectors, each scaled to the
// size. With one, a stretch of length 3 and a size of 1 give a quad 1 wide and 2 * 3 + 1 = 7 long.
// The first test avoids dividing by a zero length; the second catches a streak pointing straight
// at the camera, where the cross product vanishes and cannot be normalised. Both cases fall back
// to the round sprite.
const char* const PARTICLE_VERTEX = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec3 aStretch;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPosition;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 centre = aCentreSize.xyz;
    float size = aCentreSize.w;
    vec3 across = uCameraRight * size;
    vec3 along = uCameraUp * size;
    float streak = length(aStretch);
    // A streak lies along its velocity and turns its flat side to the camera.
    vec3 side = cross(aStretch, uCameraPosition - centre);
    if (streak > 0.0001 && dot(side, side) > 1e-10) {
        across = normalize(side) * size;
        along = aStretch / streak * (2.0 * streak + size);
    }
    vCorner = aCorner * 2.0;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(centre + across * aCorner.x + along * aCorner.y, 1.0);
}
)";

// Opacity is full out to 0.3 of the radius and gone at 1; halfway between, at 0.65, it is exactly
// half. Only alpha is softened, so the colour goes out unmultiplied.
const char* const PARTICLE_FRAGMENT = R"(
in vec2 vCorner;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float softness = 1.0 - smoothstep(0.3, 1.0, length(vCorner));
    fragColor = vec4(vColor.rgb, vColor.a * softness);
}
)";

} // namespace platform::GlShaderSources
