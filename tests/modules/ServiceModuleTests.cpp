/*
 * Runs the analytics, attribution, developer command and build manifest modules against a new
 * engine world per test and checks what they leave behind: log lines, recorded events, saved
 * preferences and returned text. Controllers come from their static Create, and a test steps the
 * world where the work happens in a frame rather than in the call. Analytics events are read back
 * from the client's events file, log text through a LogCapture. The command tests must boot scene
 * 0 first, since the commands act on the PersistableState singleton that the boot creates.
 */
#include "modules/analytics/AdjustController.h"
#include "modules/analytics/AnalyticsController.h"
#include "modules/analytics/EventLogger.h"
#include "modules/build/BuildManifestController.h"
#include "modules/commands/CommandHandlerController.h"
#include "progression/GameCommandHandler.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/data/TextAsset.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/AttributionClient.h"
#include "platform/services/ServiceSettings.h"
#include "progression/PersistableStateController.h"
#include "progression/UpgradeController.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

using namespace platform;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

class Services : public ::testing::Test {
protected:
    // Runs after the members are constructed, so the settings are reloaded with this test's world
    // already in place.
    void SetUp() override { ServiceSettings::Reload(); }
    // Reads the file afresh on every call, one JSON object per line, in the order written; the
    // tests index into that order. A file that cannot be opened gives an empty list, and a line
    // that is not JSON throws and fails the test.
    std::vector<nlohmann::json> Events() {
        std::vector<nlohmann::json> events;
        std::ifstream file(AnalyticsClient::EventsFile());
        for (std::string line; std::getline(file, line);) events.push_back(nlohmann::json::parse(line));
        return events;
    }
    TestWorld world;
    LogCapture log;
};

TEST_F(Services, LevelEventsWriteTheirLineAndAProgressionEvent) {
    KorvelModules::Analytics::AnalyticsController::Create();
    world.Step();
    struct Case {
        void (*send)(int);
        int number;
        const char* line;
        const char* status;
    };
    // Numbers are padded to five digits and longer ones are not cut: 42 gives 00042, 1234567 stays
    // whole. The sign comes on top of the five digits, so -3 gives -00003.
    const Case cases[] = {
        {&EventLogger::LogLevelStarted, 1, "GameAnalytics_LogLevelStarted: 00001", "Start"},
        {&EventLogger::LogLevelCompleted, 42, "GameAnalytics_LogLevelCompleted: 00042", "Complete"},
        {&EventLogger::LogLevelFailed, 1234567, "GameAnalytics_LogLevelFailed: 1234567", "Fail"},
        {&EventLogger::LogLevelStarted, -3, "GameAnalytics_LogLevelStarted: -00003", "Start"},
    };
    for (const Case& c : cases) c.send(c.number);
    auto events = Events();
    // Stops the test here on a wrong count, so the loop below cannot index past the end.
    ASSERT_EQ(events.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(log.Contains(cases[i].line)) << cases[i].line;
        EXPECT_EQ(events[i]["kind"], "progression");
        EXPECT_EQ(events[i]["status"], cases[i].status);
        EXPECT_EQ(events[i]["levels"][0], Application::Version());
        // The event's second level is the same padded text as in the log: everything after ": ",
        // so the second case expects 00042.
        EXPECT_EQ(events[i]["levels"][1], std::string(cases[i].line).substr(std::string(cases[i].line).find(": ") + 2));
        EXPECT_TRUE(events[i]["time"].is_number());
        EXPECT_EQ(events[i]["session"], events[0]["session"]);
    }
}

TEST_F(Services, DesignEventsCarryTheirValueOnlyWhenGiven) {
    KorvelModules::Analytics::AnalyticsController::Create();
    world.Step();
    EventLogger::logCustomEvent("Upgrade:Total:Level_001");
    EventLogger::logCustomEvent("Score", 12.5f);
    EXPECT_TRUE(log.Contains("GameAnalytics_logCustomEvent: Upgrade:Total:Level_001"));
    EXPECT_TRUE(log.Contains("GameAnalytics_logCustomEvent: Score Value: 12.5"));
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "Upgrade:Total:Level_001");
    EXPECT_FALSE(events[0].contains("value"));
    // 12.5 has an exact binary form, so the float compares equal to the double without a
    // tolerance.
    EXPECT_EQ(events[1]["value"], 12.5);
}

TEST_F(Services, TheAnalyticsClientIsInitialisedOnceBeforeTheFirstFrameAndSurvivesALoad) {
    // The count is static and may already have been raised by other tests in the process, so only
    // the difference from here is checked.
    const int before = AnalyticsClient::InitializeCount();
    auto* controller = KorvelModules::Analytics::AnalyticsController::Create();
    EXPECT_EQ(AnalyticsClient::InitializeCount(), before);
    world.Step(3);
    EXPECT_EQ(AnalyticsClient::InitializeCount(), before + 1);
    EXPECT_EQ(KorvelModules::Analytics::AnalyticsController::Instance(), controller);
    // Surviving a load is checked through the scene that holds the object: it must be the
    // persistent one, not the active one.
    EXPECT_EQ(controller->GetSceneObject().GetScene(), &world.engine.runtime.PersistentScene());
    EXPECT_NE(world.engine.runtime.PersistentScene().Find("GameAnalytics"), nullptr) << "the client's object persists";
}

TEST_F(Services, AttributionStartsInProductionWithTheTokenMasked) {
    const std::string token = "abcdef0123456789secret";
    KorvelModules::AdjustIO::AdjustController::Create(token);
    ASSERT_TRUE(AttributionClient::Started());
    const AttributionConfig& config = AttributionClient::LastConfig();
    EXPECT_EQ(config.appToken, token);
    EXPECT_EQ(config.environment, AttributionEnvironment::Production);
    EXPECT_EQ(config.logLevel, AttributionLogLevel::Info);
    EXPECT_FALSE(config.allowSuppressLogLevel);
    EXPECT_TRUE(config.launchDeferredDeeplink);
    EXPECT_FALSE(config.eventBuffering || config.sendInBackground);
    EXPECT_FALSE(log.Contains(token)) << log.All();
    // The log may show the token's last four characters and never the whole text.
    EXPECT_TRUE(log.Contains("ending cret"));
}

TEST_F(Services, GameCommandsChangeTheStateAndReloadTheScene) {
    ASSERT_TRUE(world.engine.StartScene(0));
    world.Step(2);  // the boot scene creates the saved state and loads the game scene
    auto* commands = KorvelModules::CommandHandler::CommandHandlerController::Create();
    commands->RegisterCommandHandler<GameCommandHandler>();
    DeveloperConsole& console = DeveloperConsole::Instance();
    // Watches one object of the loaded scene: the reference turns false once that object is
    // destroyed, which is how the reload is noticed below.
    Ref<SceneObject> anyRoundObject(world.engine.runtime.ActiveScene().Roots().at(0).get());

    ASSERT_TRUE(console.Execute("SetCurrencyAmount -500").ok);
    EXPECT_EQ(PersistableState::Instance()->currency, -500);
    EXPECT_NE(world.engine.prefs.GetString("PersistableStateKey").find("\"currency\":-500"), std::string::npos) << "saved before the reload";
    world.Step();
    EXPECT_FALSE(anyRoundObject) << "the scene was loaded again";

    // 3000000000 is above the int maximum of 2147483647 and would wrap to 3000000000 - 4294967296
    // = -1294967296. The command must refuse it and leave the -500 set earlier.
    const platform::ConsoleResult tooLarge = console.Execute("SetCurrencyAmount 3000000000");
    EXPECT_FALSE(tooLarge.ok) << "once stored as -1294967296";
    EXPECT_NE(tooLarge.message.find("currencyAmount must be a whole number from -2147483648 to 2147483647"), std::string::npos)
        << tooLarge.message;
    EXPECT_EQ(PersistableState::Instance()->currency, -500);

    ASSERT_TRUE(console.Execute("SetTimeScale 0").ok);
    EXPECT_EQ(Time::TimeScale(), 0);
    // Stored so that the clear has a setting to spare: the command drops the saved state, keeps
    // this key and asks the application to quit.
    world.engine.prefs.SetInt("IS_SOUNDS_ENABLED", 0);
    ASSERT_TRUE(console.Execute("ClearPlayerPrefs").ok);
    EXPECT_FALSE(world.engine.prefs.HasKey("PersistableStateKey"));
    EXPECT_TRUE(world.engine.prefs.HasKey("IS_SOUNDS_ENABLED"));
    EXPECT_TRUE(world.engine.runtime.quitRequested);
}

TEST_F(Services, UpgradeCommandsSetLevelsWithinTheirLimitsAndSaveThem) {
    ASSERT_TRUE(world.engine.StartScene(0));
    world.Step(2);
    KorvelModules::CommandHandler::CommandHandlerController::Create()->RegisterCommandHandler<GameCommandHandler>();
    DeveloperConsole& console = DeveloperConsole::Instance();
    // Held across the frames stepped below, so the test relies on the state object staying the
    // same one throughout.
    const PersistableState& state = *PersistableState::Instance();
    // Hides the fixture's capture, so the checks below search this one instead.
    LogCapture log;

    ASSERT_TRUE(console.Execute("SetUpgradeLevel Speed 3").ok);
    EXPECT_EQ(state.speedUpgradeLevelIndex, 3);
    EXPECT_NE(world.engine.prefs.GetString("PersistableStateKey").find("\"speedUpgradeLevelIndex\":3"), std::string::npos);
    world.Step();
    // One level below the range and one above. The command itself still reports ok; the refusal
    // shows in the log and in the unchanged levels.
    for (const char* outOfRange : {"SetUpgradeLevel Ramp -1", "SetUpgradeLevel Earnings 1000"}) {
        ASSERT_TRUE(console.Execute(outOfRange).ok);
        EXPECT_TRUE(log.Contains("SetUpgradeLevel: level must be 0 to ")) << outOfRange << log.All();
    }
    EXPECT_EQ(state.strengthUpgradeLevelIndex + state.earningsUpgradeLevelIndex, 0);
    EXPECT_NE(console.Help().find("SetUpgradeLevel upgradeType:Ramp|Speed|Earnings level:int"), std::string::npos) << console.Help();

    ASSERT_TRUE(console.Execute("MaxUpgrades").ok);
    world.Step();
    const UpgradeController& upgrades = *UpgradeController::Instance();
    for (UpgradeType type : {UpgradeType::Ramp, UpgradeType::Speed, UpgradeType::Earnings}) {
        EXPECT_TRUE(upgrades.IsMaxedOut(type));
        // The limit is inclusive: a maxed-out upgrade has an index equal to LevelLimit, not one
        // less.
        EXPECT_EQ(upgrades.GetCurrentLevelIndex(type), upgrades.LevelLimit(type));
    }
}

TEST_F(Services, TheVersionTextComesFromTheManifest) {
    struct Case {
        const char* manifest;  // nullptr: none
        std::string expected;
    };
    const std::string v = Application::Version();
    // The format is version, (build number), commit, (branch), and a missing part leaves its place
    // empty with the punctuation kept. A 40-character commit id is shortened to eight characters,
    // while one of exactly eight gives nothing. The build number may be a number or a string, but
    // a numeric commit id is dropped, as is a null branch. A manifest that is not a map counts as
    // empty.
    const Case cases[] = {
        {nullptr, v + " () -  ()"},
        {R"({"buildNumber": 42, "scmCommitId": "0123456789abcdef0123456789abcdef01234567", "scmBranch": "main"})", v + " (42) - 01234567 (main)"},
        {R"({"buildNumber": "7b", "scmCommitId": "12345678", "scmBranch": null})", v + " (7b) -  ()"},
        {R"({"scmCommitId": 123456789012})", v + " () -  ()"},
        {R"(["not", "a", "map"])", v + " () -  ()"},
    };
    for (const Case& c : cases) {
        // A new world per case keeps one case's manifest from reaching the next.
        TestWorld fresh;
        // The engine's resources come with a manifest of their own; without removing it the
        // nullptr case would not test a missing one.
        fresh.engine.resources.Remove("BuildManifest");
        if (c.manifest) {
            auto text = std::make_unique<TextAsset>();
            text->text = c.manifest;
            fresh.engine.resources.Add("BuildManifest", std::move(text));
        }
        EXPECT_EQ(BuildManifestController::Create()->GetVersionInfo(), c.expected) << (c.manifest ? c.manifest : "no manifest");
    }
}

TEST_F(Services, TheBuildsOwnManifestIsLoggedEntryByEntry) {
    // The manifest is left as the world provides it, so just the keys are checked and not their
    // values.
    BuildManifestController::Create();
    EXPECT_TRUE(log.Contains("Key: buildNumber, Value: "));
    EXPECT_TRUE(log.Contains("Key: scmBranch, Value: "));
}

} // namespace
