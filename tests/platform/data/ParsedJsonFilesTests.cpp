#include <gtest/gtest.h>

#include "platform/data/ParsedJsonFiles.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

class ParsedFiles : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("lifespan-parsed-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::string path = (folder / "data.json").string();
    ParsedJsonFiles::Problem problem = ParsedJsonFiles::Problem::None;

    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }
};

TEST_F(ParsedFiles, AnUnchangedFileIsParsedOnceAndAnEditedOneAfresh) {
    Write(R"({"a": 1})");
    const auto first = ParsedJsonFiles::Get(path, problem);
    ASSERT_TRUE(first);
    EXPECT_EQ(ParsedJsonFiles::Get(path, problem), first) << "the same parse is handed out again";
    Write(R"({"a": 22})");
    const auto edited = ParsedJsonFiles::Get(path, problem);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->at("a"), 22);
    EXPECT_EQ(first->at("a"), 1) << "a parse already handed out stays as it was";
}

TEST_F(ParsedFiles, BrokenAndMissingFilesSayWhyEveryTimeUntilMended) {
    Write(R"({"a": )");
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(ParsedJsonFiles::Get(path, problem));
        EXPECT_EQ(problem, ParsedJsonFiles::Problem::NotJson);
    }
    Write(R"({"a": 3})");
    ASSERT_TRUE(ParsedJsonFiles::Get(path, problem));
    EXPECT_EQ(problem, ParsedJsonFiles::Problem::None);
    fs::remove(path);
    EXPECT_FALSE(ParsedJsonFiles::Get(path, problem)) << "a file removed after it was kept is gone";
    EXPECT_EQ(problem, ParsedJsonFiles::Problem::Unreadable);
}

} // namespace
} // namespace platform
