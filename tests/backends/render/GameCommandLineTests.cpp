// The executable's handling of its options: a bad value is one line on the output and exit
// status 2; good ones run.
#include "backends/render/GameRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>

using testing_support::RunGame;

namespace {

// Feeds the executable one set of options per case and checks the exit status and a piece of the
// output. The cases run on the fixture's assets, whose scene is LitCube, each with a fresh data
// folder. Most expect a refusal with status 2; the few with status 0 show that valid options still
// run. A new case is one more row in the list at the end.
struct Case {
    const char* name;
    std::string arguments;  // after --assets FIXTURE --data-dir DIR
    int status;
    const char* printed;    // a fragment of the output; "" for no expectation
};

// Lets GoogleTest show a failed case by name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class GameCommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(GameCommandLine, ExitsAsExpected) {
    const Case& c = GetParam();
    testing_support::TempDir folder;
    // The arguments pass through a shell, which is why a case can redirect the input with "<
    // /dev/null".
    const auto run = RunGame("--assets " + testing_support::RenderFixtures() + "/data --data-dir " + folder.Path() + " " +
                             c.arguments);
    EXPECT_EQ(run.status, c.status) << run.output;
    // find returns 0 for an empty fragment, so "" passes with any output.
    EXPECT_NE(run.output.find(c.printed), std::string::npos) << run.output;
    // The output holds stderr as well as stdout, so a stray log line beside the message would make
    // the count 2 and fail the case.
    if (c.status == 2) {
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

// The generator uses the case names as test names, so they must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Options, GameCommandLine,
    ::testing::Values(
        Case{"UnknownSceneListsTheScenes", "--headless --scene Nowhere", 2, "the scenes are: LitCube"},
        Case{"SizeWithoutHeight", "--headless --size 540", 2, "bad value for --size"},
        Case{"SizeOfZero", "--headless --size 0x960", 2, "bad value for --size"},
        Case{"SizeWithLetters", "--headless --size axb", 2, "bad value for --size"},
        Case{"InputScriptThatCannotBeRead", "--headless --input nowhere.json", 2, "nowhere.json: cannot read the input script"},
        Case{"ScreenshotNeedsAWindow", "--headless --screenshot shot.png", 2, "needs a window"},
        Case{"AutoplayOfNoRounds", "--headless --autoplay 0", 2, "bad value for --autoplay: \"0\""},
        Case{"AutoplayOfMinusOne", "--headless --autoplay -1", 2, "bad value for --autoplay"},
        Case{"UnknownSkill", "--headless --autoplay 1 --skill lucky", 2, "bad value for --skill"},
        Case{"HapticsOtherThanLog", "--headless --haptics on", 2, "bad value for --haptics"},
        Case{"SeedThatIsNoNumber", "--headless --seed x", 2, "bad value for --seed"},
        Case{"FramesBelowZero", "--headless --frames -1", 2, "bad value for --frames"},
        Case{"NamedSceneRunsHeadless", "--headless --scene LitCube --size 360x640 --frames 5", 0, ""},
        Case{"ConsoleEndsWithItsInput", "--headless --scene LitCube --console < /dev/null", 0, ""},
        Case{"ReplayWithTheBot", "--headless --replay any.json --autoplay 1", 2, "leave out --autoplay"},
        Case{"ReportWithoutTheBot", "--headless --report out", 2, "--report needs --autoplay"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
