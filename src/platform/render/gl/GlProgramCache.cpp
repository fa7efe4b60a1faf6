/*
 * Saves linked program binaries to files and loads them back. Key turns the driver's strings and
 * the sources into the file's name, Load checks the file before offering it to the driver, and
 * Keep writes a header followed by the binary. A failure in Load comes back as 0 and one in Keep
 * is at most a warning, so neither stops the caller from going on with a compiled program. The
 * folder and the warning flag are shared by the whole process.
 */
#include "platform/render/gl/GlApi.h"

#include "platform/render/gl/GlProgramCache.h"

#include "platform/core/FileBytes.h"
#include "platform/core/Fnv1a.h"
#include "platform/core/Log.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <vector>

namespace platform {
namespace {

constexpr char MAGIC[8] = {'L', 'S', 'P', 'R', 'O', 'G', '0', '1'};
constexpr uint32_t LARGEST_BINARY = 16u << 20;  // bytes; a longer length is damage

// What precedes a program's binary in its file.
struct Header {
    // The struct is written and read as raw memory, so its layout is the file format: 8 + 8 + 8 +
    // 4 + 4 = 32 bytes, with no padding between the fields. A change here makes kept files
    // unreadable.
    char magic[sizeof MAGIC];
    uint64_t key;
    uint64_t checksum;  // of the binary's bytes
    uint32_t format;    // the driver's binary format
    uint32_t length;    // bytes of binary after the header
};

std::string folder;
bool warned = false;

// Each text with its terminating zero, so that no two lists of texts hash alike by running together.
void MixText(uint64_t& hash, const char* text) {
    if (text) MixFnv1a(hash, text, std::strlen(text) + 1);
}

uint64_t Checksum(const uint8_t* bytes, size_t size) {
    uint64_t hash = FNV1A_START;
    MixFnv1a(hash, bytes, size);
    return hash;
}

std::string FileOf(uint64_t key) {
    char name[32];
    // Sixteen hex digits, the 8 characters of the ending and the terminating zero make 25 bytes,
    // within the 32 of the array.
    std::snprintf(name, sizeof name, "%016llx.program", static_cast<unsigned long long>(key));
    return folder + "/" + name;
}

// The binary inside a kept file, when the file is whole and of this key.
bool ReadBinary(uint64_t key, uint32_t& format, std::vector<uint8_t>& binary) {
    std::vector<uint8_t> bytes;
    Header header{};
    if (!ReadFileBytes(FileOf(key), bytes) || bytes.size() < sizeof header) return false;
    std::memcpy(&header, bytes.data(), sizeof header);
    // The file must end exactly where the header says: a length of 1000 needs 1032 bytes. This is
    // settled before the checksum, which reads that many bytes after the header.
    const bool whole = std::memcmp(header.magic, MAGIC, sizeof MAGIC) == 0 && header.key == key &&
                       header.length <= LARGEST_BINARY && bytes.size() == sizeof header + header.length;
    if (!whole || Checksum(bytes.data() + sizeof header, header.length) != header.checksum) return false;
    format = header.format;
    binary.assign(bytes.begin() + sizeof header, bytes.end());
    return true;
}

void WarnOnce(const std::string& reason) {
    if (warned) return;
    warned = true;
    Log::Warning("shader cache " + folder + ": " + reason + "; shaders are compiled at every start");
}

bool WriteFile(const std::string& path, const Header& header, const std::vector<uint8_t>& binary, std::string& error) {
    return WriteFileWhole(path, [&](std::ostream& out) {
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(binary.data()), static_cast<std::streamsize>(binary.size()));
    }, error);
}

const char* GlString(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

} // namespace

void GlProgramCache::SetFolder(std::string value) {
    folder = std::move(value);
    // A new folder may warn again, since the earlier warning was about another one.
    warned = false;
}

bool GlProgramCache::Enabled() {
    // Returns before any GL call when no folder is set.
    if (folder.empty()) return false;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

uint64_t GlProgramCache::Key(const char* versionLine, const char* vertexSource, const char* fragmentSource) {
    uint64_t hash = FNV1A_START;
    // With the driver's strings in the hash, a driver that reports another version looks for other
    // files and does not meet the old binaries.
    for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION}) MixText(hash, GlString(name));
    for (const char* text : {versionLine, vertexSource, fragmentSource}) MixText(hash, text);
    return hash;
}

unsigned GlProgramCache::Load(uint64_t key) {
    uint32_t format = 0;
    std::vector<uint8_t> binary;
    if (!Enabled() || !ReadBinary(key, format, binary)) return 0;
    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint linked = GL_FALSE;
    // The driver may refuse a binary even with a matching key; glProgramBinary reports that
    // through the link status, as a link would.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    glDeleteProgram(program);  // another driver build, or a binary it no longer takes
    return 0;
}

void GlProgramCache::Keep(uint64_t key, unsigned program) {
    if (!Enabled()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0 || static_cast<uint32_t>(length) > LARGEST_BINARY) return;
    std::vector<uint8_t> binary(static_cast<size_t>(length));
    Header header{};
    std::memcpy(header.magic, MAGIC, sizeof MAGIC);
    header.key = key;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &header.format, binary.data());
    if (written <= 0) return;
    // Cut to what the driver really wrote, so that the header's length, the checksum and the file
    // size agree when ReadBinary compares them.
    binary.resize(static_cast<size_t>(written));
    header.length = static_cast<uint32_t>(binary.size());
    header.checksum = Checksum(binary.data(), binary.size());
    // The error_code form reports failure without throwing; a folder that already exists is no
    // error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return WarnOnce("cannot be made (" + error.message() + ")");
    if (std::string reason; !WriteFile(FileOf(key), header, binary, reason)) WarnOnce("cannot be written (" + reason + ")");
}

} // namespace platform
