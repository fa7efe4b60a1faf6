/*
 * Checks a line file that may not outgrow its limit, by appending lines and reading the files back
 * from a temporary folder. When the next line would pass the limit, the current file becomes the
 * ".1" file, replacing the one before it, and a new file starts. Append returns whether the line
 * was written. After a failure the tests make writing possible again and expect the same object to
 * carry on.
 */
#include "platform/services/BoundedLineFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TempDir;

// getline drops the line ends and also returns a last line that has none, so a torn line shows up
// as an entry of its own.
std::vector<std::string> LinesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream text(testing_support::ReadText(path));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

// An events file without bound once filled a small disk, and every later save of progress failed.
TEST(BoundedLineFile, PastItsLimitItBecomesTheOlderFileAndANewOneStarts) {
    TempDir folder;
    const std::string path = folder.File("events.jsonl");
    BoundedLineFile file(path, 100, "test");
    const std::string line(29, 'x');  // 30 bytes with its end: three fit, the fourth rotates
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(file.Append(line));
    EXPECT_LE(fs::file_size(path), 100u);
    EXPECT_LE(fs::file_size(path + ".1"), 100u);
    EXPECT_EQ(LinesOf(path).size() + LinesOf(path + ".1").size(), 4u) << "10 lines: 3 + 3 + 3 + 1, the two newest files kept";
    EXPECT_FALSE(fs::exists(path + ".2"));
    BoundedLineFile reopened(path, 100, "test");
    reopened.Append(line);
    EXPECT_EQ(LinesOf(path).size(), 2u) << "a new start goes on with the size it finds";
}

// A write cut short left a torn line that the next start's first line was glued to.
TEST(BoundedLineFile, ATornLastLineIsEndedBeforeTheNextLine) {
    TempDir folder;
    const std::string path = folder.File("events.jsonl");
    // The second line has no end. Its text is kept as it is, and only a line end is put after it.
    folder.Write("events.jsonl", "{\"whole\": 1}\n{\"torn\": ");
    BoundedLineFile file(path, 1 << 20, "test");
    file.Append("{\"next\": 2}");
    EXPECT_EQ(LinesOf(path), (std::vector<std::string>{"{\"whole\": 1}", "{\"torn\": ", "{\"next\": 2}"}));
}

TEST(BoundedLineFile, ALineCutShortByAFullDiskIsEndedBeforeTheNextLine) {
    TempDir folder;
    const std::string path = folder.File("events.jsonl");
    LogCapture log;
    BoundedLineFile file(path, 1 << 20, "test");
    file.Append("first");
    // "first" takes 6 bytes with its end, which leaves 4 for the next line: just "seco" gets
    // through.
    testing_support::LimitFileSizes(6 + 4);
    EXPECT_FALSE(file.Append("second line"));
    // The limit has to be lifted before the next append, or that would fail as well.
    testing_support::LimitFileSizes(-1);
    EXPECT_TRUE(file.Append("third"));
    EXPECT_EQ(LinesOf(path), (std::vector<std::string>{"first", "seco", "third"}));
}

TEST(BoundedLineFile, FailingIsLoggedOnceAndWorkingAgainOnce) {
    TempDir folder;
    const std::string path = folder.File("events.jsonl");
    fs::create_directories(path);  // a folder in its place: it cannot be opened
    LogCapture log;
    BoundedLineFile file(path, 1 << 20, "analytics");
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(file.Append("lost"));
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_EQ(log.lines[0].first, LogLevel::Error);
    EXPECT_TRUE(log.Contains("analytics: cannot write '" + path + "'")) << log.All();
    // The folder is empty and can be removed. The next append then creates a file at the path,
    // without a new BoundedLineFile.
    fs::remove(path);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(file.Append("kept"));
    ASSERT_EQ(log.lines.size(), 2u) << log.All();
    EXPECT_TRUE(log.Contains("works again"));
    EXPECT_EQ(LinesOf(path), (std::vector<std::string>{"kept", "kept", "kept"}));
}

} // namespace
} // namespace platform
