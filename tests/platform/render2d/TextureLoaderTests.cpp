/*
 * Checks how PNG files become textures, both through Resources with the texture loader installed
 * and by calling LoadPngTexture directly. The tests write their own pictures into a temporary
 * folder and capture the log, since a failed load is reported by a null texture together with a
 * message naming the file. Image files store the top row first while Texture counts rows from the
 * bottom, so expected pixels appear flipped.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include "platform/data/Resources.h"
#include "platform/render2d/TextureLoader.h"
#include "support/TestSupport.h"

#include <filesystem>

namespace platform {
namespace {

// A 2 × 3 picture, rows top first as image files store them: red, green, then clear blue.
void WriteStripes(const std::string& path) {
    const unsigned char rows[3][2][4] = {
        {{255, 0, 0, 255}, {255, 0, 0, 255}},
        {{0, 255, 0, 255}, {0, 255, 0, 128}},
        {{0, 0, 255, 0}, {0, 0, 255, 0}},
    };
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // A row is 2 pixels of 4 bytes. A failing ASSERT leaves only this helper; the calling test
    // goes on.
    ASSERT_NE(stbi_write_png(path.c_str(), 2, 3, 4, rows, 2 * 4), 0);
}

// Members are built in the order they are declared: the folder has to exist before `resources`
// takes its path. The constructor body runs last, so the loader is installed on a finished
// Resources.
class TextureLoaderTest : public ::testing::Test {
protected:
    TextureLoaderTest() { InstallTextureLoader(resources); }
    testing_support::TempDir data;
    testing_support::LogCapture log;
    Resources resources{data.Path()};
};

TEST_F(TextureLoaderTest, ReadsAPngFromTheTexturesFolderBottomRowFirst) {
    WriteStripes(data.File("textures/Stripes.png"));
    auto* texture = resources.Load<Texture>("Stripes");
    ASSERT_NE(texture, nullptr) << log.All();
    EXPECT_EQ(texture->name, "Stripes");
    ASSERT_EQ(texture->Width(), 2);
    ASSERT_EQ(texture->Height(), 3);
    // The file's last row, clear blue, is row 0 here. Its colour must survive an alpha of 0.
    EXPECT_EQ(texture->GetPixel(0, 0), (Color32{0, 0, 255, 0}));
    EXPECT_EQ(texture->GetPixel(1, 1), (Color32{0, 255, 0, 128}));
    EXPECT_EQ(texture->GetPixel(1, 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(log.lines.size(), 0u) << log.All();
}

TEST_F(TextureLoaderTest, ABrokenFileGetsOneMessageNamingItAndNoTexture) {
    data.Write("textures/Broken.png", "\x89PNG but not really");
    EXPECT_EQ(resources.Load<Texture>("Broken"), nullptr);
    EXPECT_EQ(resources.Load<Texture>("Broken"), nullptr);  // asked again: no second attempt
    const std::string path = data.File("textures/Broken.png");
    int naming = 0;
    // Counts only the messages that contain the path, so other log lines would not disturb the
    // result.
    for (const auto& [level, line] : log.lines) naming += line.find(path) != std::string::npos;
    EXPECT_EQ(naming, 1) << log.All();
}

// A run that draws nothing keeps a picture's size and reads its pixels again only when asked.
TEST_F(TextureLoaderTest, APictureThatLetItsPixelsGoReadsThemAgainWhenAsked) {
    const std::string path = data.File("textures/Stripes.png");
    WriteStripes(path);
    // The picture loaded in the default way serves as the reference for the one that reads its
    // pixels late.
    const auto kept = LoadPngTexture(path, "Stripes");
    const auto sized = LoadPngTexture(path, "Stripes", TexturePixels::ReadWhenAsked);
    ASSERT_NE(sized, nullptr) << log.All();
    EXPECT_EQ(sized->Width(), 2);
    EXPECT_EQ(sized->Height(), 3);
    EXPECT_EQ(sized->GetPixel(1, 1), (Color32{0, 255, 0, 128}));
    EXPECT_EQ(sized->Pixels(), kept->Pixels());
    EXPECT_EQ(log.lines.size(), 0u) << log.All();

    const auto changed = LoadPngTexture(path, "Stripes", TexturePixels::ReadWhenAsked);
    // The size was read while the file was there; the pixels are first asked for once it is gone.
    // The failure gives 2 × 3 = 6 clear pixels and one message, and the GetPixel after it adds no
    // second one.
    std::filesystem::remove(path);
    ASSERT_EQ(changed->Pixels().size(), 6u) << "the size it was loaded with, clear";
    EXPECT_EQ(changed->GetPixel(1, 2), (Color32{0, 0, 0, 0}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains(path)) << log.All();
}

TEST(TextureLoader, AMissingFileGetsAMessageAndNoTexture) {
    testing_support::LogCapture log;
    EXPECT_EQ(LoadPngTexture("/nonexistent/Nothing.png", "Nothing"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("/nonexistent/Nothing.png"));
}

} // namespace
} // namespace platform
