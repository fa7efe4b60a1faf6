#pragma once
// A linked GL shader program built from one source per stage. The sources carry no #version
// line: Build puts the one the current context speaks in front ("330 core" on desktop GL,
// "300 es" with default float precision on GL ES), so one source serves both. A program kept by
// GlProgramCache from an earlier start is taken instead of compiling. Call with a current context.
//
//   GlProgram lit;
//   if (!lit.Build("lit", vertexSource, fragmentSource)) ...   // the compiler's message is logged
//   lit.Use();
//   glUniform3f(lit.Uniform("uLightColor"), r, g, b);
namespace platform {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    bool Valid() const { return program != 0; }
    void Use() const;
    int Uniform(const char* uniformName) const;  // location; -1 when the program has no such uniform

    static const char* VersionLine();  // for the current context

private:
    unsigned program = 0;
};

} // namespace platform
