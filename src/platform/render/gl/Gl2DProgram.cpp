#include "platform/render/gl/GlApi.h"

#include "platform/render/gl/Gl2DProgram.h"

namespace platform {

namespace {

// Positions arrive in screen pixels, y up, and colours premultiplied (see Draw2DMesh.h). A quad's
// four corners share its colour and shading, so those are not interpolated: on a software
// renderer every interpolated value costs at each pixel.
constexpr const char* VERTEX_SOURCE = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShading;
uniform vec2 uScreenSize;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vShading;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShading = aShading;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* FRAGMENT_SOURCE = R"(
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vShading;  // mode, then per mode: shape half size and radius, or glyph edge and blur
uniform sampler2D uTexture;
out vec4 fragColor;

// Coverage of a rounded rectangle centred on the origin, from its signed distance in pixels.
float ShapeCoverage() {
    vec2 corner = abs(vUv) - vShading.yz + vShading.w;
    float distance = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShading.w;
    return clamp(0.5 - distance, 0.0, 1.0);
}

void main() {
    if (vShading.x < 0.5) {
        fragColor = texture(uTexture, vUv) * vColor;
    } else if (vShading.x < 1.5) {
        fragColor = vColor * ShapeCoverage();
    } else {
        float field = texture(uTexture, vUv).a;
        fragColor = vColor * smoothstep(vShading.y - vShading.z, vShading.y + vShading.z, field);
    }
}
)";

} // namespace

bool Gl2DProgram::Build() {
    if (!program.Build("2D", VERTEX_SOURCE, FRAGMENT_SOURCE)) return false;
    screenSize = program.Uniform("uScreenSize");
    sampler = program.Uniform("uTexture");
    return true;
}

void Gl2DProgram::Use(int screenWidth, int screenHeight) const {
    // glUniform calls write to the program in use, so this comes first.
    program.Use();
    glUniform2f(screenSize, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glUniform1i(sampler, 0);
}

} // namespace platform
