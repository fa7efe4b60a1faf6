/*
 * Reads one JSON file again and again through ParsedJsonFiles::Get while changing it on disk in
 * between. An unchanged file must give the same parse, and a changed, broken or removed one must
 * not be answered from what was kept.
 */
#include <gtest/gtest.h>

#include "platform/data/ParsedJsonFiles.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

class ParsedFiles : public ::testing::Test {
protected:
    testing_support::TempDir folder;  // its own per test process, as ctest runs tests side by side
    std::string path = folder.File("data.json");
    std::string problem;

    void Write(const std::string& text) { folder.Write("data.json", text); }
};

TEST_F(ParsedFiles, AnUnchangedFileIsParsedOnceAndAnEditedOneAfresh) {
    Write(R"({"a": 1})");
    const auto first = ParsedJsonFiles::Get(path, problem);
    ASSERT_TRUE(first);
    EXPECT_EQ(ParsedJsonFiles::Get(path, problem), first) << "the same parse is handed out again";
    // The new text is also one byte longer, 9 against 8, so it differs in size even if both writes
    // get the same file time.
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
        // Searching backwards from position 0 makes this a test of the beginning. The text has six
        // characters, so it ends unexpectedly at column 7.
        EXPECT_EQ(problem.rfind("is not valid JSON: line 1, column 7: syntax error", 0), 0u) << problem;
    }
    Write(R"({"a": 3})");
    ASSERT_TRUE(ParsedJsonFiles::Get(path, problem));
    EXPECT_EQ(problem, "");
    fs::remove(path);
    EXPECT_FALSE(ParsedJsonFiles::Get(path, problem)) << "a file removed after it was kept is gone";
    EXPECT_EQ(problem, "cannot be read");
}

} // namespace
} // namespace platform
