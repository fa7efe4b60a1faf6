// A whole round played through the screens, as its listeners hear it.
#include "game/BabyCarriage.h"
#include "game/Player.h"
#include "game/Stretcher.h"
#include "platform/core/Time.h"
#include "platform/haptics/RecordingHaptics.h"
#include "progression/Balance.h"
#include "progression/PersistableState.h"
#include "progression/UpgradeController.h"
#include "support/UiClick.h"
#include "RoundWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace platform;
using testing_support::ClickUi;
using testing_support::RoundWorld;

namespace {

// One event as it reached the listeners: its label and the game time at that moment.
struct Heard {
    std::string moment;
    double time;
};

// Subscribes to the round's events before anything is played and logs them in order, so a test can
// compare the whole sequence and look at what came with it.
class RoundMoments : public ::testing::Test {
protected:
    RoundMoments() {
        RoundEvents& events = world.Hub().events;
        Hear(events.OnRoundStarted, "started");
        Hear(events.OnReadyShown, "ready");
        Hear(events.OnGoShown, "go");
        Hear(events.OnReadyGoHidden, "ready-go hidden");
        events.OnLaunch += [this](Launch heard) {
            launch = heard;
            Note("launch");
        };
        events.OnLiftOff += [this](Launch heard) {
            // Relies on the launch having been heard first, since that handler stores the grade
            // compared here.
            EXPECT_STREQ(heard.grade, launch.grade);
            Note("lift-off");
        };
        events.OnGroundContact += [this](GroundContact contact) { Note(contact == GroundContact::Bounce ? "bounce" : "landing"); };
        Hear(events.OnCarriageCatch, "catch");
        events.OnRoundEnd += [this](RoundResult heard) {
            result = heard;
            Note("end");
        };
        events.OnRewardDue += [this](RoundResult) { Note("reward due"); };
        events.OnClaim += [this](int reward) {
            claimed = reward;
            Note("claim");
        };
    }
    // For events without arguments. The handler keeps the bare pointer, so the label must outlive
    // the subscription, as a string literal does.
    void Hear(Event<void()>& event, const char* moment) {
        event += [this, moment] { Note(moment); };
    }
    void Note(const char* moment) { heard.push_back({moment, Time::TimeSinceStart()}); }
    std::vector<std::string> Moments() const {
        std::vector<std::string> moments;
        for (const Heard& h : heard) moments.push_back(h.moment);
        return moments;
    }
    // The time of the first occurrence, or -1 if the moment was not heard.
    double TimeOf(const std::string& moment) const {
        for (const Heard& h : heard) {
            if (h.moment == moment) return h.time;
        }
        return -1;
    }

    RoundWorld world;
    // Recording starts with the fixture, so pulses from before a launch are in the list too and a
    // test has to count from a mark.
    RecordingHaptics& haptics = world.RecordHaptics();
    std::vector<Heard> heard;
    Launch launch;
    RoundResult result;
    // -1 means no claim yet, which a claimed reward of 0 could not be told from otherwise.
    int claimed = -1;
};

TEST_F(RoundMoments, ARoundOnTheGroundIsHeardInOrderWithItsResultAndClaim) {
    Player& baby = *world.Hub().player;
    baby.babyCarriage->GetSceneObject().SetActive(false);  // a bounce and a landing on the ground
    ASSERT_TRUE(ClickUi(world, "StartButton"));
    // Taken after the tap on the start button, so that only the pulses of the throw itself are
    // counted.
    const size_t pulsesBefore = haptics.pulses.size();
    ASSERT_TRUE(world.StepUntil([&] { return world.engine.runtime.ActiveScene().Find("LevelEndedView") != nullptr; }, 40));

    // Compared as a whole, so an extra, missing or repeated event fails as well as a wrong order.
    // The claim is absent because nothing has been tapped yet.
    EXPECT_EQ(Moments(), (std::vector<std::string>{"started", "ready", "go", "ready-go hidden", "launch", "lift-off", "bounce",
                                                   "landing", "end", "reward due"}));
    EXPECT_EQ(std::string(launch.grade), launch.closeFactor == 1 ? "PERFECT!" : launch.closeFactor == 2 ? "COOL" : "OK");
    EXPECT_EQ(haptics.pulses.size() - pulsesBefore, 3u) << "a tap at the launch, the bounce and the landing";
    // The reward is due 1.5 s after the end, give or take the one frame by which a timer can be
    // late.
    EXPECT_NEAR(TimeOf("reward due") - TimeOf("end"), 1.5, 1.0 / 60 + 1e-6);

    EXPECT_EQ(result.run, 1);
    EXPECT_FLOAT_EQ(result.distance, baby.GetTransform().LocalPosition().z);
    EXPECT_FLOAT_EQ(result.years, baby.GetYearsTraveled());
    EXPECT_EQ(result.reward, UpgradeController::Instance()->GetIncome(result.distance));
    EXPECT_EQ(PersistableState::Instance()->totalNumberOfThrows, 1) << "counted before the round end is heard";

    // A balance other than zero shows that the claim adds to it: the result must be 5 plus the
    // reward, not the reward alone.
    Balance::Instance()->Set(5);
    world.Step(30);
    ASSERT_TRUE(ClickUi(world, "ClaimButton"));
    EXPECT_EQ(claimed, result.reward);
    EXPECT_EQ(Balance::Instance()->Amount(), 5 + result.reward);
}

TEST_F(RoundMoments, ACarriageCatchIsHeardInsteadOfALanding) {
    Player& baby = *world.Hub().player;
    // Launches straight from the stretcher, without the start screen or a press.
    world.Hub().stretcher->LaunchBaby(1);
    ASSERT_TRUE(world.StepUntil([&] { return baby.IsFlying(); }, 1));
    BabyCarriage& carriage = *baby.babyCarriage;
    // Three frames of travel ahead of the baby. The speed is known only once it flies, hence the
    // wait above.
    carriage.GetTransform().SetPosition(baby.GetTransform().Position() + baby.SpeedV() * (3.0f / 60));  // in its path
    carriage.GetSceneObject().SetActive(true);
    ASSERT_TRUE(world.StepUntil([&] { return result.run == 1; }, 30));
    const std::vector<std::string> moments = Moments();
    EXPECT_EQ(std::count(moments.begin(), moments.end(), "catch"), 1);
    EXPECT_EQ(std::count(moments.begin(), moments.end(), "landing"), 0);
    // The wait stops in the step that ends the round, well before the reward falls due, so the end
    // is still the last thing heard.
    EXPECT_EQ(moments.back(), "end");
}

} // namespace
