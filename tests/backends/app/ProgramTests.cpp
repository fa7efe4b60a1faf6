// The lifespan executable, on the real game data wherever the data matters: where the player's
// files land, what its options change, and the exit status a script reads.
#include "backends/render/GameRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using testing_support::GameRun;
using testing_support::Picture;
using testing_support::RunGame;
using testing_support::RunGames;
using testing_support::TempDir;

namespace {

namespace fs = std::filesystem;

// Runs the built executable as a child process and judges it from outside: by its exit status, its
// printed text and the files it leaves. Each test makes its own temporary folders and passes them
// as --data-dir, so it starts without a saved record. RunGame returns only when the child has
// ended; RunGames runs several at once and gives the results in the order of the arguments. The
// helpers here turn folders, the preference file, output and pictures into values the tests can
// compare.
std::vector<std::string> FilesUnder(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) files.push_back(entry.path().string());
    return files;
}

// The progress record inside the preference file.
nlohmann::json SavedRecord(const std::string& prefsFile) {
    std::ifstream in(prefsFile);
    // A missing file reads as empty text. With exceptions turned off, a failed parse gives a
    // discarded value, which the is_object check below turns away.
    const auto prefs = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
    if (!prefs.is_object() || !prefs.contains("PersistableStateKey")) return {};
    // The record is JSON text stored as a string inside the outer JSON, hence the second parse. If
    // it fails, the caller's is_object check catches that too.
    return nlohmann::json::parse(prefs["PersistableStateKey"].get<std::string>(), nullptr, false);
}

// The search resumes one character after each hit, so overlapping matches count: "aa" is found
// twice in "aaa".
int Count(const std::string& text, const std::string& fragment) {
    int count = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

// The user's own folders are pointed at empty ones, so that nothing the program writes there is lost.
TEST(Program, KeepsThePlayersFilesInTheDataFolderGivenAndGoesOnFromThem) {
    TempDir data, xdg, home;
    const std::string environment = "XDG_DATA_HOME=" + xdg.Path() + " HOME=" + home.Path();
    const std::string arguments = "--headless --autoplay 1 --data-dir " + data.Path();
    const GameRun first = RunGame(arguments, environment);
    ASSERT_EQ(first.status, 0) << first.output;
    // The same arguments again, once the first run has ended, so this one starts from the record
    // already on disk.
    const GameRun second = RunGame(arguments, environment);
    ASSERT_EQ(second.status, 0) << second.output;

    // The round number starts over with the process, while the run number goes on from the saved
    // record.
    EXPECT_NE(second.output.find("round 1: run 2,"), std::string::npos) << "the next start reads the first one's record\n" << second.output;
    const nlohmann::json record = SavedRecord(data.File("prefs.json"));
    ASSERT_TRUE(record.is_object()) << "no progress in " << data.File("prefs.json");
    // One throw from each of the two runs.
    EXPECT_EQ(record.at("totalNumberOfThrows"), 2);
    // Ties the printed balance to the currency in the file, whatever amount the bot earned.
    EXPECT_NE(second.output.find("balance " + std::to_string(record.at("currency").get<int>()) + ", levels"), std::string::npos)
        << second.output;
    EXPECT_TRUE(fs::exists(data.File("analytics/events.jsonl")));
    EXPECT_TRUE(FilesUnder(xdg.Path()).empty());
    EXPECT_TRUE(FilesUnder(home.Path()).empty());
}

TEST(Program, LogsEachPulseOnlyWithHapticsLog) {
    // The two runs overlap in time, so each has a data folder of its own.
    TempDir logged, quiet;
    const std::vector<GameRun> runs = RunGames({"--headless --autoplay 1 --haptics log --data-dir " + logged.Path(),
                                                "--headless --autoplay 1 --data-dir " + quiet.Path()});
    ASSERT_EQ(runs[0].status, 0) << runs[0].output;
    ASSERT_EQ(runs[1].status, 0) << runs[1].output;
    EXPECT_GE(Count(runs[0].output, "haptics: LightImpact"), 2) << "the launch and the catch at least\n" << runs[0].output;
    // The prefix without a pulse name, so that a pulse of another kind would fail this as well.
    EXPECT_EQ(Count(runs[1].output, "haptics: "), 0) << runs[1].output;
}

bool SamePicture(const Picture& a, const Picture& b) {
    // The sizes must be compared first: At clamps its coordinates, so a smaller picture would
    // answer with its edge pixels instead of failing.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (!(a.At(x, y) == b.At(x, y))) return false;
        }
    }
    return true;
}

// The crowd by the track is placed by the random source: a picture shows which seed it had.
TEST(Program, TheSameSeedRepeatsTheGameAndAnotherSeedChangesIt) {
    TempDir folder;
    // The name serves for both the data folder and the picture, so the runs share no record and
    // the seed is the only option that differs in value.
    const auto shotOf = [&](const char* name, int seed) {
        return "--fixed-step --frames 20 --size 90x160 --seed " + std::to_string(seed) + " --data-dir " + folder.File(name) +
               " --screenshot " + folder.File(std::string(name) + ".png");
    };
    const std::vector<GameRun> runs = RunGames({shotOf("one", 1), shotOf("again", 1), shotOf("two", 2)});
    Picture one, again, two;
    // A picture that cannot be loaded ends the test here; otherwise two empty pictures would count
    // as the same.
    ASSERT_TRUE(one.Load(folder.File("one.png"))) << runs[0].output;
    ASSERT_TRUE(again.Load(folder.File("again.png"))) << runs[1].output;
    ASSERT_TRUE(two.Load(folder.File("two.png"))) << runs[2].output;
    EXPECT_TRUE(SamePicture(one, again));
    EXPECT_FALSE(SamePicture(one, two));
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Frame 1 is the boot scene's; the start screen is the game scene's first frame.
TEST(Program, VerboseTellsOnceWhatTheGamesFirstFrameCost) {
    TempDir folder;
    const std::string arguments = "--fixed-step --frames 4 --size 90x160 --data-dir " + folder.Path();
    const std::vector<GameRun> runs = RunGames({arguments + " --verbose", arguments});
    ASSERT_EQ(runs[0].status, 0) << runs[0].output;
    // Ends just before the figure, so that its end is where the number starts.
    const std::string line = "start-up: the first frame of Game (frame 2) was shown after ";
    EXPECT_EQ(Occurrences(runs[0].output, line), 1u) << runs[0].output;
    const size_t figures = runs[0].output.find(line) + line.size();
    // stol stops at the first character that is no digit, so the unit after the number does no
    // harm.
    EXPECT_GT(std::stol(runs[0].output.substr(figures)), 0) << runs[0].output;
    // Searched from the figure on, so that earlier output cannot satisfy it.
    EXPECT_NE(runs[0].output.find(" ms of CPU (", figures), std::string::npos) << runs[0].output;
    EXPECT_NE(runs[0].output.find(" MiB", figures), std::string::npos) << runs[0].output;
    EXPECT_EQ(runs[1].status, 0) << runs[1].output;
    EXPECT_EQ(Occurrences(runs[1].output, "start-up:"), 0u) << runs[1].output;
}

struct ExitCase {
    const char* name;
    std::string arguments;  // after --headless --data-dir DIR
    int status;
    const char* printed;    // a fragment of the output
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class ProgramExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ProgramExit, TellsHowTheBotsRoundsWent) {
    const ExitCase& c = GetParam();
    TempDir folder;
    const GameRun run = RunGame("--headless --data-dir " + folder.Path() + " " + c.arguments);
    EXPECT_EQ(run.status, c.status) << run.output;
    // An empty fragment is found at position 0, so such a case checks the status alone.
    EXPECT_NE(run.output.find(c.printed), std::string::npos) << run.output;
}

// The last argument names each test after its case, so names must be unique and made of letters
// and digits. Status 0 needs all the rounds played; a round that does not end and frames that run
// out both give 1.
INSTANTIATE_TEST_SUITE_P(
    Autoplay, ProgramExit,
    ::testing::Values(ExitCase{"AllRoundsPlayed", "--autoplay 2", 0, "autoplay: 2 rounds"},
                      // The fixture's scene has no round: the bot waits for one to end, in vain.
                      ExitCase{"ARoundThatNeverEnds",
                               "--autoplay 1 --assets " + testing_support::RenderFixtures() + "/data --scene LitCube", 1,
                               "round 1 did not end within"},
                      ExitCase{"FramesRanOutFirst", "--autoplay 1 --frames 30", 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
