// A font's atlas kept beside it: written once built, read instead of built at the next start
// when it was made from the same font by the same recipe, and never trusted when it is broken,
// stale or of another font.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/data/DataFolder.h"
#include "platform/render2d/FontAtlasFile.h"
#include "platform/render2d/FontSet.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace platform {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

FontAtlasFile SmallAtlas() {
    return {42, 3, 2, {{U'A', {0, 0, 1, 1}, {0, 0, 0.5f, 1}}, {U'B', {1, 0, 1, 1}, {0.5f, 0, 0.5f, 1}}}, {1, 2, 3, 4, 5, 6}};
}

TEST(FontAtlasFile, WhatIsWrittenReadsBackForItsOwnRecipeOnly) {
    TempDir folder;
    const std::string path = folder.File("Face.atlas");
    std::string error;
    ASSERT_TRUE(SmallAtlas().Write(path, error)) << error;
    FontAtlasFile read;
    EXPECT_FALSE(read.Read(path, 43));
    EXPECT_TRUE(read.glyphs.empty()) << "a refused file changes nothing";
    ASSERT_TRUE(read.Read(path, 42));
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.field, SmallAtlas().field);
    ASSERT_EQ(read.glyphs.size(), 2u);
    EXPECT_EQ(read.glyphs[1].codepoint, U'B');
    EXPECT_EQ(read.glyphs[1].uv, (Rect{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary file is left";
}

struct BrokenCase {
    const char* name;
    std::function<void(std::string&)> damage;
};

// Shown by its name where GoogleTest lists the cases.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenAtlasFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenAtlasFile, IsNotRead) {
    TempDir folder;
    const std::string path = folder.File("Face.atlas");
    std::string error;
    ASSERT_TRUE(SmallAtlas().Write(path, error));
    std::string bytes = testing_support::ReadText(path);
    GetParam().damage(bytes);
    WriteBytes(path, bytes);
    FontAtlasFile read;
    EXPECT_FALSE(read.Read(path, 42));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, BrokenAtlasFile,
    ::testing::Values(BrokenCase{"Empty", [](std::string& b) { b.clear(); }},
                      BrokenCase{"CutShort", [](std::string& b) { b.pop_back(); }},
                      BrokenCase{"Longer", [](std::string& b) { b.push_back('x'); }},
                      BrokenCase{"OtherMagic", [](std::string& b) { b[0] = 'X'; }},
                      BrokenCase{"HugeGlyphCount", [](std::string& b) { b[16 + 3] = '\x7f'; }},
                      BrokenCase{"HugeWidth", [](std::string& b) { b[20 + 3] = '\x7f'; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy of the game's regular face in a folder of its own, where its atlas file goes.
struct FontCopy {
    TempDir folder;
    std::string font = folder.File("Face.ttf");
    std::string atlasFile = folder.File("Face.atlas");
    FontCopy() { std::filesystem::copy_file(DataFolder::Default() + "/" + FontSet::REGULAR_FILE, font); }
};

TEST(FontAtlasFile, AFontWritesItsBuiltAtlasAndTheNextOneReadsIt) {
    FontCopy copy;
    Font first(copy.font);
    const Texture* built = first.Atlas();
    ASSERT_NE(built, nullptr);
    ASSERT_TRUE(std::filesystem::exists(copy.atlasFile));
    // Mark one field value in the file: a font that reads the file shows the mark.
    std::string bytes = testing_support::ReadText(copy.atlasFile);
    bytes.back() = '\x5a';
    WriteBytes(copy.atlasFile, bytes);
    Font second(copy.font);
    const Texture* read = second.Atlas();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Width(), built->Width());
    EXPECT_EQ(read->Pixels().back().a, 0x5a);
    EXPECT_EQ(second.Glyph(U'A').uv, first.Glyph(U'A').uv);
    EXPECT_EQ(second.Glyph(U'A').quad, first.Glyph(U'A').quad);
}

TEST(FontAtlasFile, AnAtlasOfAnotherFontIsBuiltAgainAndReplaced) {
    FontCopy copy;
    std::filesystem::copy_file(DataFolder::Default() + "/fonts/DejaVuSans-Bold.atlas", copy.atlasFile);
    Font font(copy.font);
    ASSERT_NE(font.Atlas(), nullptr);
    EXPECT_EQ(testing_support::ReadText(copy.atlasFile), testing_support::ReadText(DataFolder::Default() + "/fonts/DejaVuSans.atlas"))
        << "the regular face's own atlas, as the game ships it";
}

TEST(FontAtlasFile, AFolderThatCannotBeWrittenCostsAMessageNotTheAtlas) {
    FontCopy copy;
    std::filesystem::create_directory(copy.atlasFile);  // a folder where the file would go
    LogCapture log;
    Font font(copy.font);
    EXPECT_NE(font.Atlas(), nullptr);
    EXPECT_TRUE(log.Contains("Face.atlas could not be kept")) << log.All();
}

} // namespace
} // namespace platform
