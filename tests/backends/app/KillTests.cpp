// The real program, killed (SIGKILL) at random moments while the bot plays and started again on
// the same folder: whatever was on disk stays whole and never goes backward. Each run is killed
// a random while after it has saved a round, so that every run adds to what is on disk however
// slow the machine is. LIFESPAN_KILLS sets
// how many kills (scripts/kill-test asks for hundreds), LIFESPAN_KILL_PROGRAM which program.
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

pid_t StartPlaying(const std::string& program, const std::string& folder, int seed) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        const std::string seedText = std::to_string(seed);
        ::execl(program.c_str(), program.c_str(), "--headless", "--autoplay", "1000000", "--seed", seedText.c_str(), "--data-dir",
                folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// The saved progress, each figure of which may only grow; none before the first save.
struct Progress {
    long long throws = 0, best = -1, levels = 0;
};

::testing::AssertionResult ReadProgress(const fs::path& folder, Progress& progress) {
    if (!fs::exists(folder / "prefs.json")) return ::testing::AssertionSuccess();
    const Json prefs = Json::parse(Read(folder / "prefs.json"), nullptr, false);
    if (!prefs.is_object()) return ::testing::AssertionFailure() << "prefs.json is not whole: " << Read(folder / "prefs.json");
    if (!prefs.contains("PersistableStateKey")) return ::testing::AssertionSuccess();
    const Json state = Json::parse(prefs["PersistableStateKey"].get<std::string>(), nullptr, false);
    if (!state.is_object()) return ::testing::AssertionFailure() << "the saved record is not whole";
    progress.throws = state.value("totalNumberOfThrows", 0LL);
    progress.best = static_cast<long long>(state.value("bestPosition", -1.0));
    progress.levels = state.value("strengthUpgradeLevelIndex", 0LL) + state.value("speedUpgradeLevelIndex", 0LL) +
                      state.value("earningsUpgradeLevelIndex", 0LL);
    return ::testing::AssertionSuccess();
}

// Plays until a round more than `last` is saved (however busy the machine), then for `delay`
// longer, and is killed; false when no round was saved within a minute.
bool RunAndKill(const std::string& program, const std::string& folder, int seed, std::chrono::milliseconds delay,
                const Progress& last) {
    const pid_t pid = StartPlaying(program, folder, seed);
    Progress now;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while ((!ReadProgress(folder, now) || now.throws <= last.throws) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return now.throws > last.throws;
}

// Lines of the events files that are not whole JSON: only a line a kill cut short.
int TornEventLines(const fs::path& folder) {
    int torn = 0;
    for (const char* name : {"events.jsonl", "events.jsonl.1"}) {
        std::istringstream lines(Read(folder / "analytics" / name));
        for (std::string line; std::getline(lines, line);) torn += Json::parse(line, nullptr, false).is_discarded();
    }
    return torn;
}

TEST(KilledGame, NothingOnDiskGoesBackward) {
    const std::string program = std::getenv("LIFESPAN_KILL_PROGRAM") ? std::getenv("LIFESPAN_KILL_PROGRAM") : LIFESPAN_EXECUTABLE;
    const int kills = Setting("LIFESPAN_KILLS", 12);
    testing_support::TempDir folder;
    std::mt19937 random(static_cast<unsigned>(Setting("LIFESPAN_KILL_SEED", 20)));
    std::uniform_int_distribution<int> delay(0, 400);  // a round takes about 100 ms
    Progress last;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_TRUE(RunAndKill(program, folder.Path(), kill, std::chrono::milliseconds(delay(random)), last)) << "no round was saved";
        Progress now;
        ASSERT_TRUE(ReadProgress(folder.Path(), now));
        EXPECT_GE(now.throws, last.throws);
        EXPECT_GE(now.best, last.best);
        EXPECT_GE(now.levels, last.levels);
        last = now;
    }
    EXPECT_LE(TornEventLines(folder.Path()), kills) << "a torn line never spoils the next";
    // A kill in the middle of a save leaves its temporary file, which the next save replaces;
    // only a file set aside as unreadable would mean a save was torn.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.json.broken")) << "nothing was ever broken: " << entry.path();
    }
}

} // namespace
