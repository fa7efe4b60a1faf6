/*
 * Checks the helpers that replace, append to, read and trim a stored text. Replacing and appending
 * return an empty string on success and a message otherwise, while reading returns an errno value,
 * 0 on success, and fills the string passed in. The tests that touch the disk each work in a
 * temporary folder.
 */
#include "platform/prefs/StoredText.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

using namespace platform;

namespace {

TEST(StoredText, NewestLinesKeepsWholeLinesThatFit) {
    struct Row {
        const char* journal;
        size_t maxBytes;
        const char* kept;
    };
    // With their newlines the lines take 2, 3 and 4 bytes, 9 in all. A limit of 7 holds the last
    // two exactly; 6 would split "bb", so 4 bytes are kept.
    const Row rows[] = {
        {"a\nbb\nccc\n", 100, "a\nbb\nccc\n"},  // all of it fits
        {"a\nbb\nccc\n", 9, "a\nbb\nccc\n"},    // exactly
        {"a\nbb\nccc\n", 8, "bb\nccc\n"},       // the cut falls inside "a": that line goes
        {"a\nbb\nccc\n", 7, "bb\nccc\n"},       // the cut falls on a line's start
        {"a\nbb\nccc\n", 6, "ccc\n"},           // inside "bb"
        {"a\nbb\nccc\n", 3, ""},                // not even the newest line fits
        {"", 0, ""},
    };
    for (const Row& row : rows) EXPECT_EQ(StoredText::NewestLines(row.journal, row.maxBytes), row.kept) << row.maxBytes;
}

TEST(StoredText, ReplaceWritesTheWholeTextAndReadGivesItBack) {
    testing_support::TempDir folder;
    const std::string path = folder.File("deep/er/store.json");
    std::string text;
    EXPECT_EQ(StoredText::Read(path, text), ENOENT);
    // The first text is the longer one, so a replacement that left its tail behind would show.
    EXPECT_EQ(StoredText::Replace(path, "first, and longer"), "");
    EXPECT_EQ(StoredText::Replace(path, "second"), "");
    EXPECT_EQ(StoredText::Read(path, text), 0);
    EXPECT_EQ(text, "second");
}

TEST(StoredText, AppendLineAddsLinesInOrder) {
    testing_support::TempDir folder;
    const std::string path = folder.File("analytics/events.jsonl");
    EXPECT_EQ(StoredText::AppendLine(path, "{\"n\":1}"), "");
    EXPECT_EQ(StoredText::AppendLine(path, "{\"n\":2}"), "");
    std::string text;
    ASSERT_EQ(StoredText::Read(path, text), 0);
    EXPECT_EQ(text, "{\"n\":1}\n{\"n\":2}\n");
}

TEST(StoredText, AppendLineToAPlaceThatCannotHoldAFileSaysSo) {
    testing_support::TempDir folder;
    folder.Write("taken", "a file where the journal's folder would be");
    EXPECT_NE(StoredText::AppendLine(folder.File("taken/events.jsonl"), "{}"), "");
}

} // namespace
