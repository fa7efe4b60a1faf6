#include "platform/core/FileBytes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::ReadFileBytes;

namespace {

TEST(FileBytes, ReadsEveryByteOfAFileZerosAndHighBytesIncluded) {
    testing_support::TempDir folder;
    std::string text(70000, 'a');  // past any stream buffer
    text[0] = '\0';
    text[1] = '\xff';
    text.back() = '\x80';
    folder.Write("data.bin", text);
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
    for (const std::string& path : {folder.File("missing.bin"), folder.File("inside")}) {
        std::vector<uint8_t> bytes{1};
        EXPECT_FALSE(ReadFileBytes(path, bytes)) << path;
        EXPECT_TRUE(bytes.empty()) << path;
    }
}

} // namespace
