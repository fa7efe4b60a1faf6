#pragma once
// Linked shader programs kept on disk from one start to the next, so that a start links its
// programs from the driver's own binaries instead of compiling GLSL: one file per program in a
// folder of the player's, named by a hash of the driver (vendor, renderer, version) and of the
// program's sources. A file that is missing, stale, damaged or refused by the driver is passed
// over, and the program is compiled and written again; a broken file is never handed to the
// driver unchecked. With no folder set, or a driver without program binaries (WebGL), nothing is
// kept. GlProgram::Build is the caller; call with the context current.
//
//   GlProgramCache::SetFolder(userFolder + "/shaders");   // once, before the first program
#include <cstdint>
#include <string>

namespace platform {

class GlProgramCache {
public:
    static void SetFolder(std::string folder);  // "" keeps nothing (the default)
    static bool Enabled();                      // a folder is set and the driver has binary formats

    // The key of a program: the current driver and the exact sources it is built from.
    static uint64_t Key(const char* versionLine, const char* vertexSource, const char* fragmentSource);
    // A linked program from the file of `key`, or 0 when there is none that the driver takes.
    static unsigned Load(uint64_t key);
    // Writes the linked program's binary to the file of `key` (whole or not at all); a folder that
    // cannot be written gets one warning.
    static void Keep(uint64_t key, unsigned program);
};

} // namespace platform
