// Programs kept on disk between starts: a built program is written and taken back by the next
// build; a damaged, stale or refused file is passed over (never a crash), the program compiled
// and the file written again; a folder that cannot be written costs one warning and no program.
#include "platform/render/gl/GlApi.h"

#include <gtest/gtest.h>

#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlProgramCache.h"
#include "backends/render2d/GlTestContext.h"
#include "support/TestSupport.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Exercises the program cache through a real GL context and a temporary folder. The fixture points
// the cache at that folder; the tests build a small program, then look at the kept file, load it
// directly or damage it and build again. The cache's folder is set through static calls and so
// outlives a test, which is why the fixture clears it afterwards. Without a context or program
// binaries the tests are skipped.
constexpr const char* VERTEX = R"(
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }
)";
// uTint decides the colour, so the linker cannot drop it and ExpectBuilds can ask for its
// location.
constexpr const char* FRAGMENT = R"(
uniform vec4 uTint;
out vec4 fragColor;
void main() { fragColor = uTint; }
)";

// The damages below rely on this layout: magic at byte 0, key at 8, the format's four bytes at 24
// and the length's four at 28.
constexpr size_t FORMAT_AT = 24;  // bytes into a kept file: magic, key and checksum come first

class GlProgramCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!gl.Valid()) GTEST_SKIP() << "no GL context here: " << gl.Problem();
        GlProgramCache::SetFolder(folder.File("shaders"));
        // Asked only after SetFolder, since without a folder the cache is off whatever the driver
        // offers.
        if (!GlProgramCache::Enabled()) GTEST_SKIP() << "this driver has no program binaries";
    }
    void TearDown() override { GlProgramCache::SetFolder(""); }

    // Must be made from the same texts Build uses, or Load would look for another program's file.
    uint64_t Key() const { return GlProgramCache::Key(GlProgram::VersionLine(), VERTEX, FRAGMENT); }
    std::vector<std::string> Kept() const {
        std::vector<std::string> files;
        // directory_iterator throws on a folder that does not exist, and nothing may have been
        // kept yet.
        if (fs::exists(folder.File("shaders"))) {
            for (const auto& entry : fs::directory_iterator(folder.File("shaders"))) files.push_back(entry.path().string());
        }
        return files;
    }
    // Builds the program and checks that it works: linked, with its uniform in place.
    void ExpectBuilds() const {
        GlProgram program;
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(program.Build("test", VERTEX, FRAGMENT)) << log.All();
        EXPECT_GE(program.Uniform("uTint"), 0);
    }

    // Declared first and so destroyed last, after the folder and the log.
    testing_support::GlTestContext gl{16, 16};
    testing_support::TempDir folder;
    testing_support::LogCapture log;
};

TEST_F(GlProgramCacheTest, ABuiltProgramIsKeptAndTakenBackByTheNextBuild) {
    EXPECT_EQ(GlProgramCache::Load(Key()), 0u) << "nothing is kept yet";
    ExpectBuilds();
    ASSERT_EQ(Kept().size(), 1u);
    // Load hands over a GL program that the caller must delete; 0 means none was taken.
    const unsigned loaded = GlProgramCache::Load(Key());
    ASSERT_NE(loaded, 0u);
    GLint linked = GL_FALSE;
    glGetProgramiv(loaded, GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
    EXPECT_GE(glGetUniformLocation(loaded, "uTint"), 0);
    glDeleteProgram(loaded);
    ExpectBuilds();
    EXPECT_EQ(Kept().size(), 1u);
    EXPECT_TRUE(log.lines.empty()) << log.All();
}

TEST_F(GlProgramCacheTest, OtherSourcesOrAnotherVersionLineHaveKeysOfTheirOwn) {
    const uint64_t key = Key();
    EXPECT_NE(GlProgramCache::Key(GlProgram::VersionLine(), VERTEX, "void main() {}"), key);
    EXPECT_NE(GlProgramCache::Key("#version 300 es\n", VERTEX, FRAGMENT), key);
    // Both triples join to "abc", so the key must also depend on where each text ends.
    EXPECT_NE(GlProgramCache::Key("a", "bc", ""), GlProgramCache::Key("ab", "c", "")) << "texts do not run together";
    EXPECT_EQ(GlProgramCache::Key(GlProgram::VersionLine(), VERTEX, FRAGMENT), key);
}

// One way to spoil a kept file; apply edits a copy of the good bytes in place.
struct Damage {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> apply;
};

TEST_F(GlProgramCacheTest, ADamagedOrRefusedFileIsPassedOverAndWrittenAgain) {
    const Damage damages[] = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"header cut short", [](std::vector<uint8_t>& b) { b.resize(20); }},
        {"binary cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }},
        {"one byte too many", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"another magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"another program's key", [](std::vector<uint8_t>& b) { b[8] ^= 1; }},
        {"a byte of the binary changed", [](std::vector<uint8_t>& b) { b.back() ^= 0x5a; }},
        {"a format the driver has not", [](std::vector<uint8_t>& b) { std::memset(&b[FORMAT_AT], 0x7f, 4); }},
        {"a length of gigabytes", [](std::vector<uint8_t>& b) { std::memset(&b[FORMAT_AT + 4], 0xff, 4); }},
    };
    ExpectBuilds();
    ASSERT_EQ(Kept().size(), 1u);
    const std::string file = Kept().front();
    std::vector<uint8_t> good;
    ASSERT_TRUE(ReadFileBytes(file, good));
    for (const Damage& damage : damages) {
        std::vector<uint8_t> bytes = good;
        damage.apply(bytes);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before Load reads them.
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        EXPECT_EQ(GlProgramCache::Load(Key()), 0u) << damage.name;
        ExpectBuilds();
        std::vector<uint8_t> rewritten;
        // Compares the size only; the Load that follows shows that the content is accepted.
        EXPECT_TRUE(ReadFileBytes(file, rewritten) && rewritten.size() == good.size()) << damage.name;
        const unsigned loaded = GlProgramCache::Load(Key());
        EXPECT_NE(loaded, 0u) << damage.name << ": written again whole";
        // glDeleteProgram ignores 0, so the loop can go on to the next damage after a failed Load.
        glDeleteProgram(loaded);
    }
    EXPECT_EQ(Kept().size(), 1u) << "no temporary file is left behind";
}

TEST_F(GlProgramCacheTest, AFolderThatCannotBeMadeCostsOneWarningAndNoProgram) {
    // A plain file takes the folder's name, so the folder cannot be created.
    folder.Write("shaders", "a file where the folder should be");
    ExpectBuilds();
    // The second build shows that the warning comes once and not with each program.
    ExpectBuilds();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.All();
    EXPECT_NE(log.All().find("shaders are compiled at every start"), std::string::npos) << log.All();
}

TEST_F(GlProgramCacheTest, WithNoFolderNothingIsKept) {
    // Undoes the folder SetUp chose; Kept below still looks there and must find nothing.
    GlProgramCache::SetFolder("");
    EXPECT_FALSE(GlProgramCache::Enabled());
    ExpectBuilds();
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(GlProgramCache::Load(Key()), 0u);
}

} // namespace
} // namespace platform
