/*
 * Checks CommandFeed, which runs console commands given at the start or typed on standard input.
 * RunPending runs what is waiting, writes the result to a stream and returns how many lines it
 * handled. The commands go through the shared DeveloperConsole to Counter, whose list shows what
 * really ran.
 */
#include "platform/services/CommandFeed.h"
#include "platform/services/DeveloperConsole.h"

#include <gtest/gtest.h>

#include <sstream>
#include <unistd.h>

using platform::CommandFeed;

namespace {

struct Counter {
    // Static because commands are static functions. It outlives a test, so SetUp empties it.
    static inline std::vector<int> seen;
    static void ConsoleCommands(platform::ConsoleCommands& commands) { commands.Add("Count", &Count, {"n"}); }
    static void Count(int n) { seen.push_back(n); }
};

class Feed : public ::testing::Test {
protected:
    void SetUp() override {
        Counter::seen.clear();
        platform::DeveloperConsole::Instance().Register<Counter>();
    }
};

TEST_F(Feed, ExecCommandsRunOnceInOrderAndBadOnesPrintOneLine) {
    CommandFeed feed({"Count 1", "Count two", "Nope", "Count 3"}, false);
    std::ostringstream out;
    // Lines that fail count as handled too: four lines, but only two calls reach Count.
    EXPECT_EQ(feed.RunPending(out), 4);
    EXPECT_EQ(feed.RunPending(out), 0);
    EXPECT_EQ(Counter::seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(out.str(), "Count 1\nerror: Count: n must be a whole number from -2147483648 to 2147483647, got \"two\"\nerror: unknown command \"Nope\" (type help for the list)\nCount 3\n");
}

// Standard input is swapped for a pipe, so lines can arrive between frames.
TEST_F(Feed, TypedLinesRunAsTheyArriveWithoutWaiting) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // Keeps the real standard input so that it can be put back for later tests.
    const int savedInput = dup(STDIN_FILENO);
    dup2(pipeEnds[0], STDIN_FILENO);
    CommandFeed feed({}, true);
    std::ostringstream out;
    EXPECT_EQ(feed.RunPending(out), 0) << "nothing typed yet: returns at once";
    // One full line and the start of another. "Count" has to wait until " 8" and a line end
    // arrive.
    ASSERT_EQ(write(pipeEnds[1], "Count 7\nCount", 13), 13);
    EXPECT_EQ(feed.RunPending(out), 1);
    ASSERT_EQ(write(pipeEnds[1], " 8\nCount 9", 10), 10);
    // Closing the write end is what makes the reader see the end of input.
    close(pipeEnds[1]);
    // Two calls, since the remaining text and the end of input may be noticed in different ones.
    EXPECT_EQ(feed.RunPending(out) + feed.RunPending(out), 2) << "the last line runs though no newline ends it";
    EXPECT_TRUE(feed.InputClosed());
    dup2(savedInput, STDIN_FILENO);
    close(savedInput);
    close(pipeEnds[0]);
    EXPECT_EQ(Counter::seen, (std::vector<int>{7, 8, 9}));
}

} // namespace
