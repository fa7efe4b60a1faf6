// Rounds on saves and data that once crashed the game or never let a round end.
#include "app/Autoplay.h"
#include "platform/core/SceneManager.h"
#include "progression/Balance.h"
#include "progression/PersistableState.h"
#include "support/UiClick.h"
#include "RoundWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

using testing_support::RoundWorld;

namespace {

namespace fs = std::filesystem;

// Plays whole rounds with the bot; false when they did not end within the frames.
bool PlayRounds(RoundWorld& world, int rounds, std::ostringstream& out) {
    Autoplay bot(world.engine.script, AutoplaySkill::Perfect, rounds, 1);
    Autoplay::State state = Autoplay::State::Playing;
    for (int frame = 0; frame < 60 * 60 * 5 && state == Autoplay::State::Playing; ++frame) {
        world.Step();
        state = bot.AfterFrame(out);
    }
    return state == Autoplay::State::Finished;
}

// Stored levels far past the limit (kept as stored) once launched the baby beyond the end of the
// track, where it never landed; a throw count and a balance at the top of their type wrapped.
TEST(DamagedSave, RoundsEndAndNumbersHoldWhateverTheStoredLevels) {
    RoundWorld world;
    PersistableState& state = *PersistableState::Instance();
    state.strengthUpgradeLevelIndex = state.speedUpgradeLevelIndex = state.earningsUpgradeLevelIndex = 100000;
    state.totalNumberOfThrows = INT_MAX;
    Balance::Instance()->Set(INT_MAX - 5);
    platform::SceneManager::LoadScene("Game");  // as after a claim: the round reads the levels anew
    world.Step();
    std::ostringstream out;
    ASSERT_TRUE(PlayRounds(world, 2, out)) << out.str();
    EXPECT_EQ(state.totalNumberOfThrows, INT_MAX);
    EXPECT_EQ(state.currency, INT_MAX);
    EXPECT_EQ(state.speedUpgradeLevelIndex, 100000) << "the stored level is kept as stored";
    EXPECT_TRUE(world.log.Contains("GameAnalytics_LogLevelCompleted: 2147483647"));
    EXPECT_NE(world.engine.prefs.GetString("PersistableStateKey").find("\"currency\":2147483647,"), std::string::npos);
}

// A copy of the game's data, in a folder of its own, with one piece removed or renamed.
class DataCopy {
public:
    explicit DataCopy(const std::string& file, const std::string& id = "") {
        fs::copy(platform::EngineOptions::DefaultDataDir(), folder.File("data"), fs::copy_options::recursive);
        const std::string path = folder.File("data/" + file);
        if (id.empty()) {
            fs::remove(path);
            return;
        }
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string declared = "\"id\": \"" + id + "\"";
        text.replace(text.find(declared), declared.size(), "\"id\": \"renamed\"");  // every "#id" now names nothing
        std::ofstream(path) << text;
    }
    std::string Path() const { return folder.File("data"); }

private:
    testing_support::TempDir folder;
};

// With templates/ClaimButton.json gone, the reward screen once dereferenced its empty button after
// the round was saved, so every round's reward was lost.
TEST(DamagedData, AScreenOrServiceThatLacksAPieceStillEndsTheRoundWithItsRewardSaved) {
    const std::pair<const char*, const char*> damages[] = {{"templates/ClaimButton.json", ""}, {"templates/StartButton.json", ""},
                                                          {"assets/UpgradeDatabase.json", ""}, {"templates/WomanLook.json", ""},
                                                          {"templates/CurrencyBar.json", "balance"},
                                                          {"templates/StartView.json", "rampLevel"},
                                                          {"templates/LevelView.json", "distanceText"},
                                                          {"scenes/Game.json", "pivot"}};
    for (const auto& [file, id] : damages) {
        SCOPED_TRACE(file);
        DataCopy data(file, id);
        RoundWorld world(data.Path());
        EXPECT_TRUE(world.log.Contains(*id ? std::string(id) : fs::path(file).stem().string())) << "the loader said what is missing";
        auto result = std::make_shared<RoundResult>();
        world.Hub().events.OnRoundEnd.Add(world.Hub(), [result](RoundResult r) { *result = r; });
        if (testing_support::FindObject(world, "StartButton")) {
            EXPECT_TRUE(testing_support::ClickUi(world, "StartButton"));
        }
        ASSERT_TRUE(world.StepUntil([&] { return PersistableState::Instance()->totalNumberOfThrows == 1; }, 120)) << world.log.All();
        platform::Ref<GameController> roundHub(&world.Hub());
        const bool claimed = world.StepUntil([&] {
            if (testing_support::FindObject(world, "ClaimButton")) testing_support::ClickUi(world, "ClaimButton");
            return !roundHub;  // the claim loads the next round
        }, 30);
        ASSERT_TRUE(claimed) << world.log.All();
        EXPECT_EQ(PersistableState::Instance()->currency, result->reward);
        EXPECT_NE(world.engine.prefs.GetString("PersistableStateKey").find("\"currency\":" + std::to_string(result->reward) + ","),
                  std::string::npos);
    }
}

} // namespace
