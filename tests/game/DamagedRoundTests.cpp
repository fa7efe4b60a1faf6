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

// The game's data without one of its pieces, in a folder of its own.
class DataWithout {
public:
    explicit DataWithout(const std::string& file) {
        fs::copy(platform::EngineOptions::DefaultDataDir(), folder.File("data"), fs::copy_options::recursive);
        fs::remove(folder.File("data/" + file));
    }
    std::string Path() const { return folder.File("data"); }

private:
    testing_support::TempDir folder;
};

// With templates/ClaimButton.json gone, the reward screen once dereferenced its empty button after
// the round was saved, so every round's reward was lost.
TEST(DamagedData, AScreenOrServiceThatLacksAPieceStillEndsTheRoundWithItsRewardSaved) {
    for (const char* missing : {"templates/ClaimButton.json", "templates/StartButton.json", "assets/UpgradeDatabase.json",
                                "templates/WomanLook.json"}) {
        SCOPED_TRACE(missing);
        DataWithout data(missing);
        RoundWorld world(data.Path());
        EXPECT_TRUE(world.log.Contains(fs::path(missing).stem().string())) << "the loader named what is missing: " << world.log.All();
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
