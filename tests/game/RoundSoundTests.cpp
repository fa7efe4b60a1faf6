// What a player hears through a round played on the real data, as the audio journal records it.
#include "game/BabyCarriage.h"
#include "game/Player.h"
#include "game/Stretcher.h"
#include "modules/feedback/GameSounds.h"
#include "modules/feedback/SoundController.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/SceneManager.h"
#include "progression/Balance.h"
#include "support/UiClick.h"
#include "RoundWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;
using testing_support::ClickUi;
using testing_support::RoundWorld;
using Kind = AudioRecord::Kind;

namespace {

// Plays rounds on a headless world and compares the clips noted in the audio journal with the
// expected list. A test drives the game through UI clicks or direct calls, steps frames, then
// reads the journal through the helpers here. By the time a test body runs, the world has already
// booted to the start screen, so the journal holds the music. Clearing the journal before an
// action limits the comparison to what that action and later frames cause.
class RoundSounds : public ::testing::Test {
protected:
    std::vector<std::string> Played() const { return audio.Played(); }
    int CountPlayed(const std::string& clip) const {
        const std::vector<std::string> played = Played();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    // True if the clip was stopped at any point since the last Clear. A later Play of the same
    // clip does not undo it.
    bool Stopped(const std::string& clip) const {
        const auto& records = audio.Records();
        return std::any_of(records.begin(), records.end(), [&](const AudioRecord& r) { return r.kind == Kind::Stop && r.clip == clip; });
    }
    // Walks the journal backwards to the newest music record, which must be a Play whose voice
    // still sounds. With no music record since the last Clear the answer is false, even if music
    // started earlier goes on.
    bool MusicPlaying() const {
        const auto& records = audio.Records();
        auto last = std::find_if(records.rbegin(), records.rend(), [](const AudioRecord& r) { return r.clip == "music"; });
        return last != records.rend() && last->kind == Kind::Play && audio.IsPlaying(last->voice);
    }
    bool RewardScreenUp() { return world.engine.runtime.ActiveScene().Find("LevelEndedView") != nullptr; }

    RoundWorld world;
    // Bound from world, so it has to stay declared after it: members are initialised in
    // declaration order.
    RecordingAudio& audio = world.RecordedAudio();
};

TEST_F(RoundSounds, ARoundOnTheGroundSoundsAtEachMomentFromTheStartPressToTheClaim) {
    EXPECT_EQ(Played(), std::vector<std::string>{"music"}) << "the start screen's music";
    world.Hub().player->babyCarriage->GetSceneObject().SetActive(false);  // a bounce and a landing
    // Drops the start screen's music record, so that the list below begins with the press.
    audio.Clear();
    ASSERT_TRUE(ClickUi(world, "StartButton"));
    ASSERT_TRUE(world.StepUntil([&] { return RewardScreenUp(); }, 40));
    EXPECT_EQ(Played(), (std::vector<std::string>{"press", "ready", "go", "launch", "ok", "bounce", "landing", "reward"}))
        << "the line overshoots untapped: an ok launch";
    EXPECT_TRUE(Stopped("music")) << "the music ends as the reward screen comes up";
    world.Step(30);
    audio.Clear();
    ASSERT_TRUE(ClickUi(world, "ClaimButton"));
    world.Step(3);
    std::vector<std::string> played = Played();
    // Must be an ASSERT: the sort below reaches two elements in, which a shorter list would not
    // have.
    ASSERT_EQ(played.size(), 3u);
    // Only the first two are sorted, so the music still has to come last.
    std::sort(played.begin(), played.begin() + 2);  // the click and the claim come in one handler run
    EXPECT_EQ(played, (std::vector<std::string>{"claim", "press", "music"})) << "the next round's start screen has its music again";
}

TEST_F(RoundSounds, EachGradeHasItsOwnSoundAndTheCarriageCatchIsHeard) {
    const std::pair<int, const char*> grades[] = {{1, "perfect"}, {2, "cool"}, {3, "ok"}};
    for (auto [closeFactor, sound] : grades) {
        // A fresh world for each grade, with its own journal. It is never cleared, so the expected
        // list starts with that world's start screen music.
        RoundWorld round;
        RecordingAudio& heard = round.RecordedAudio();
        Player& baby = *round.Hub().player;
        // Launching directly fixes the grade, with no need to time a press.
        round.Hub().stretcher->LaunchBaby(closeFactor);
        ASSERT_TRUE(round.StepUntil([&] { return baby.IsFlying(); }, 1));
        round.Step(2);
        BabyCarriage& carriage = *baby.babyCarriage;
        // Three frames of flight ahead at the present velocity: at 60 units per second that is 3
        // units.
        carriage.GetTransform().SetPosition(baby.GetTransform().Position() + baby.SpeedV() * (3.0f / 60));  // in its path
        carriage.GetSceneObject().SetActive(true);
        round.Step(10);
        const std::vector<std::string> played = heard.Played();
        const std::vector<std::string> expected{"music", "launch", sound, "carriageCatch"};
        EXPECT_EQ(played, expected) << "close factor " << closeFactor;
    }
}

TEST_F(RoundSounds, AnUpgradeClicksAndChimesWhenBoughtAndBuzzesWhenRefused) {
    Balance::Instance()->Set(0);
    audio.Clear();
    ASSERT_TRUE(ClickUi(world, "RampUpgrade"));
    EXPECT_EQ(Played(), std::vector<std::string>{"refusedPress"});
    Balance::Instance()->Set(100000);
    audio.Clear();
    ASSERT_TRUE(ClickUi(world, "RampUpgrade"));
    std::vector<std::string> played = Played();
    // Leaves the order of click and chime open; sorted, "press" comes before "purchase".
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, (std::vector<std::string>{"press", "purchase"}));
}

TEST_F(RoundSounds, TheToggleSilencesEverythingAtOnceAndTheChoiceHoldsNextRound) {
    using KorvelModules::GameFeedback::SoundController;
    ASSERT_TRUE(ClickUi(world, "SettingsDropdown"));
    world.Step(20);  // unfolded
    GameSounds::Play(&SoundDatabase::reward);
    // Asked before the Clear, since the answer is read from journal records.
    ASSERT_TRUE(MusicPlaying());
    audio.Clear();
    ASSERT_TRUE(ClickUi(world, "Sound"));
    EXPECT_FALSE(SoundController::Instance()->IsSoundsEnabled());
    EXPECT_TRUE(Played().empty()) << "switching off makes no click";
    EXPECT_TRUE(Stopped("music"));
    EXPECT_TRUE(Stopped("reward")) << "an effect still sounding is cut too";

    // The journal is not cleared from the toggle on, so the later check for silence covers the
    // reload, the start press and three seconds (180 frames) of the run.
    SceneManager::LoadScene(SceneManager::GetActiveScene().Name());
    world.Step(3);
    ASSERT_TRUE(ClickUi(world, "StartButton"));
    world.Step(180);
    EXPECT_TRUE(Played().empty()) << "the next round stays silent";
    EXPECT_EQ(world.engine.prefs.GetInt("IS_SOUNDS_ENABLED"), 0);

    // Set on the controller and not through a click, so the music is the only sound expected.
    SoundController::Instance()->SetIsSoundsEnabled(true);
    EXPECT_EQ(Played(), std::vector<std::string>{"music"}) << "switching on starts the music where the round wants it";
}

} // namespace
