// Recorded sessions played back headless in this process, as `lifespan --headless --replay FILE`
// plays them: the same rounds and the same saved progress, or a line saying they differ.
#include "app/HeadlessApp.h"
#include "app/SessionTools.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>


using testing_support::TempDir;

namespace {

struct Played {
    int status = -1;
    std::string printed;  // standard output
};

// Runs one session from start to end in this process. Prepare may settle the outcome by returning
// an exit status; otherwise RunHeadless gives it. The capture spans both, so lines printed by
// either are kept, and it has to be closed before the next Play because GoogleTest allows one
// stdout capture at a time.
Played Play(AppOptions options) {
    options.headless = true;
    SessionTools session;
    Played played;
    testing::internal::CaptureStdout();
    std::optional<int> stop = session.Prepare(options);
    played.status = stop ? *stop : RunHeadless(options, session);
    played.printed = testing::internal::GetCapturedStdout();
    return played;
}

std::string Fixture(const std::string& name) { return std::string(LIFESPAN_SESSION_FIXTURES) + "/" + name + ".json"; }

// The test name is separate from the file name because GoogleTest accepts only letters, digits and
// underscores in parameter names, which rules out "settings-menus".
struct KeptSession {
    const char* name;                        // of the test
    const char* file;                        // in tests/fixtures/sessions, without .json
    std::vector<const char*> savedAtTheEnd;  // fragments of the replay's preference store at its end
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in KeptSession's namespace;
// without it a failure would print the struct as raw bytes.
void PrintTo(const KeptSession& kept, std::ostream* out) { *out << kept.name; }

class KeptSessions : public ::testing::TestWithParam<KeptSession> {};

TEST_P(KeptSessions, ReplayAsRecorded) {
    TempDir folder;
    AppOptions options;
    options.replayFile = Fixture(GetParam().file);
    // A fresh folder, so the prefs.json read below can only come from this replay.
    options.userDir = folder.Path();
    const Played played = Play(options);
    EXPECT_EQ(played.status, 0) << played.printed;
    EXPECT_NE(played.printed.find("replay: the same as recorded"), std::string::npos) << played.printed;
    const std::string store = testing_support::ReadText(folder.File("prefs.json"));
    for (const char* fragment : GetParam().savedAtTheEnd) EXPECT_NE(store.find(fragment), std::string::npos) << fragment << " in " << store;
}

// The progress record is a JSON string inside prefs.json, so its quotes carry backslashes and its
// colons no space; the two settings are plain keys of the outer object, written with a space after
// the colon.
INSTANTIATE_TEST_SUITE_P(
    Sessions, KeptSessions,
    ::testing::Values(KeptSession{"RoundsWithPurchases", "purchases", {R"(\"totalNumberOfThrows\":3)", R"(\"speedUpgradeLevelIndex\":3)"}},
                      KeptSession{"BothSettingsMenus", "settings-menus",
                                  {"\"IS_SOUNDS_ENABLED\": 0", "\"IS_VIBRATIONS_ENABLED\": 0", R"(\"currency\":10)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SessionReplay, ARecordedBotRunReplaysToTheSameRoundsAndProgressWithoutTheBot) {
    TempDir folder;
    AppOptions recording;
    recording.autoplay = 2;
    recording.recordFile = folder.File("two.json");
    // Recording and replay get separate folders, so the replay cannot pick up the progress the bot
    // has just saved.
    recording.userDir = folder.File("recorded");
    const Played recorded = Play(recording);
    ASSERT_EQ(recorded.status, 0) << recorded.printed;

    AppOptions replay;
    replay.replayFile = recording.recordFile;
    replay.userDir = folder.File("replayed");
    const Played replayed = Play(replay);
    EXPECT_EQ(replayed.status, 0) << replayed.printed;
    EXPECT_NE(replayed.printed.find("replay: the same as recorded"), std::string::npos) << replayed.printed;
    // With no line break in the output, npos + 1 wraps to 0 and firstRound is empty, which the
    // next check reports.
    const std::string firstRound = recorded.printed.substr(0, recorded.printed.find('\n') + 1);
    EXPECT_EQ(firstRound.rfind("round 1: run 1", 0), 0u) << recorded.printed;
    EXPECT_NE(replayed.printed.find(firstRound), std::string::npos) << "the replay prints the same round lines";
}

TEST(SessionReplay, AReplayThatEndsOtherwiseSaysSoAndFails) {
    TempDir folder;
    std::string session = testing_support::ReadText(Fixture("settings-menus"));
    // The search starts at endRecord so that a "currency" in the start store stays untouched;
    // changing that one would alter the replay itself instead of the result it is compared with.
    const size_t end = session.find("\"endRecord\"");
    ASSERT_NE(end, std::string::npos);
    session.replace(session.find("currency", end), 8, "currenzy");
    folder.Write("changed.json", session);
    AppOptions options;
    options.replayFile = folder.File("changed.json");
    options.userDir = folder.File("replayed");
    const Played played = Play(options);
    // Status 1 means the replay ran but ended differently; a file that is no session gives 2, as
    // the next test checks.
    EXPECT_EQ(played.status, 1);
    EXPECT_NE(played.printed.find("replay: differs from " + options.replayFile + ": the saved progress came out otherwise"),
              std::string::npos) << played.printed;
}

TEST(SessionReplay, AFileThatIsNoSessionStopsTheRunAtOnce) {
    TempDir folder;
    // Valid JSON but a list, so it is refused for its shape and not its syntax.
    folder.Write("not.json", "[1, 2]");
    AppOptions options;
    options.replayFile = folder.File("not.json");
    options.userDir = folder.File("replayed");
    EXPECT_EQ(Play(options).status, 2);
}

} // namespace
