/*
 * Turns a pair of GLSL sources into a linked program. Build asks the program cache first; on a
 * miss it compiles both stages, links them and offers the result to the cache. A step that fails
 * logs the driver's message and returns 0, and the steps after it are skipped.
 */
#include "platform/render/gl/GlApi.h"

#include "platform/render/gl/GlProgram.h"

#include "platform/core/Log.h"
#include "platform/render/gl/GlProgramCache.h"

#include <string>

namespace platform {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the terminating zero. With no log it is 0, and one zero byte is kept so
    // that the text below reads as empty.
    std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    // Going through c_str drops the terminating zero that the buffer includes.
    return text.c_str();
}

GLuint Compile(const char* name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the two strings into one source. The version line goes first because GLSL wants
    // #version ahead of any other code.
    const char* parts[] = {GlProgram::VersionLine(), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    Log::Error(std::string("shader \"") + name + "\" (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               ") does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

GLuint Link(const char* name, GLuint vertex, GLuint fragment) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // The hint takes effect at the next link, so it has to precede glLinkProgram.
    if (GlProgramCache::Enabled()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    Log::Error(std::string("shader \"") + name + "\" does not link: " + InfoLog(program, true));
    glDeleteProgram(program);
    return 0;
}

GLuint CompileAndLink(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = vertex ? Compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    const GLuint linked = vertex && fragment ? Link(name, vertex, fragment) : 0;
    // A shader still attached to a program is only marked for deletion here; GL frees it once the
    // program is deleted.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return linked;
}

} // namespace

GlProgram::~GlProgram() {
    if (program) glDeleteProgram(program);
}

const char* GlProgram::VersionLine() {
    return GlIsDesktop() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    const uint64_t key = GlProgramCache::Key(VersionLine(), vertexSource, fragmentSource);
    GLuint linked = GlProgramCache::Load(key);
    if (!linked) {
        linked = CompileAndLink(name, vertexSource, fragmentSource);
        if (linked) GlProgramCache::Keep(key, linked);
    }
    // The old program goes even when the new build failed, so Valid speaks for the latest Build
    // and not for an earlier one. Locations looked up before a rebuild must be looked up again.
    if (program) glDeleteProgram(program);
    program = linked;
    return program != 0;
}

void GlProgram::Use() const { glUseProgram(program); }

int GlProgram::Uniform(const char* uniformName) const {
    return program ? glGetUniformLocation(program, uniformName) : -1;
}

} // namespace platform
