/*
 * Writes files into a temporary folder and checks what ReadFileBytes and WriteFileWhole return,
 * hand back and leave on disk. Most reads start with a vector that already holds bytes, which
 * shows that a read replaces old content and that a failed one empties it. The write tests count
 * the folder's entries afterwards, since a leftover temporary file would show only there.
 */
#include "platform/core/FileBytes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

using platform::ReadFileBytes;
using platform::WriteFileWhole;

namespace {

TEST(FileBytes, ReadsEveryByteOfAFileZerosAndHighBytesIncluded) {
    testing_support::TempDir folder;
    std::string text(70000, 'a');  // past any stream buffer
    text[0] = '\0';
    text[1] = '\xff';
    text.back() = '\x80';
    folder.Write("data.bin", text);
    // The three old bytes must vanish: had the read appended, the result would be 70003 bytes
    // long.
    std::vector<uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(ReadFileBytes(folder.File("data.bin"), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
}

TEST(FileBytes, AnEmptyFileIsReadAsNoBytes) {
    testing_support::TempDir folder;
    folder.Write("empty.bin", "");
    std::vector<uint8_t> bytes{1};
    EXPECT_TRUE(ReadFileBytes(folder.File("empty.bin"), bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST(FileBytes, WhatIsNoReadableFileGivesFalseAndNoBytes) {
    testing_support::TempDir folder;
    folder.Write("inside/file.txt", "x");
    // The second path exists but is a folder, made by writing inside/file.txt.
    for (const std::string& path : {folder.File("missing.bin"), folder.File("inside")}) {
        std::vector<uint8_t> bytes{1};
        EXPECT_FALSE(ReadFileBytes(path, bytes)) << path;
        EXPECT_TRUE(bytes.empty()) << path;
    }
}

TEST(FileBytes, AWholeWriteReplacesTheFileAndLeavesNoTemporaryOne) {
    testing_support::TempDir folder;
    folder.Write("kept.bin", "old");
    std::string error;
    ASSERT_TRUE(WriteFileWhole(folder.File("kept.bin"), [](std::ostream& out) { out << "new"; }, error)) << error;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(folder.File("kept.bin"), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()), 1);
}

TEST(FileBytes, AWriteThatCannotBeMadeSaysWhyAndLeavesNothing) {
    testing_support::TempDir folder;
    std::string error;
    EXPECT_FALSE(WriteFileWhole(folder.File("missing/kept.bin"), [](std::ostream& out) { out << "new"; }, error));
    EXPECT_FALSE(error.empty());
    folder.Write("kept", "old");
    std::filesystem::create_directory(folder.File("folder"));
    // Cleared so that the check below sees the second failure's message and not the first one's.
    error.clear();
    EXPECT_FALSE(WriteFileWhole(folder.File("folder"), [](std::ostream& out) { out << "new"; }, error)) << "a folder is not replaced";
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("folder")));
    // The two entries are the file "kept" and the folder "folder"; the failed write into "missing"
    // must not have created that folder either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()), 2)
        << "no temporary file is left";
}

} // namespace
