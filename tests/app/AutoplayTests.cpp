/*
 * Runs the bot against a simulated round world and checks the state it ends in, the lines it
 * prints and the progress it leaves in the preferences.
 */
#include "app/Autoplay.h"
#include "progression/PersistableState.h"
#include "game/RoundWorld.h"

#include <gtest/gtest.h>

#include <sstream>

using testing_support::RoundWorld;

namespace {

// Steps the world first, so the bot judges a finished frame. It returns Playing when maxFrames
// runs out, so a stuck round fails the caller's check instead of hanging the test.
Autoplay::State Play(RoundWorld& world, Autoplay& bot, std::ostream& out, int maxFrames) {
    Autoplay::State state = Autoplay::State::Playing;
    for (int frame = 0; frame < maxFrames && state == Autoplay::State::Playing; ++frame) {
        world.Step();
        state = bot.AfterFrame(out);
    }
    return state;
}

TEST(Autoplay, WholeRoundsRunThroughTheScreensAndSaveTheirResults) {
    RoundWorld world;
    Autoplay bot(world.engine.script, AutoplaySkill::Perfect, 3, 1);
    std::ostringstream out;
    ASSERT_EQ(Play(world, bot, out, 60 * 60 * 5), Autoplay::State::Finished) << out.str() << world.log.All();
    EXPECT_EQ(PersistableState::Instance()->totalNumberOfThrows, 3);
    // An empty balance still passes when a strength level was gained, since either one shows
    // progress.
    EXPECT_GT(PersistableState::Instance()->currency + PersistableState::Instance()->strengthUpgradeLevelIndex, 0);
    EXPECT_NE(out.str().find("round 3: run 3, close 1"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("autoplay: 3 rounds"), std::string::npos) << out.str();
    EXPECT_NE(world.engine.prefs.GetString("PersistableStateKey").find("\"totalNumberOfThrows\":3"), std::string::npos);
}

TEST(Autoplay, ARoundThatNeverEndsTimesOut) {
    RoundWorld world;
    // The last argument is the limit in seconds that the message repeats; the bot has to give up
    // by itself within the 3600 frames.
    Autoplay bot(world.engine.script, AutoplaySkill::Perfect, 1, 1, 2);
    std::ostringstream out;
    EXPECT_EQ(Play(world, bot, out, 60 * 60), Autoplay::State::TimedOut);
    EXPECT_NE(out.str().find("did not end within 2 s"), std::string::npos) << out.str();
}

TEST(AutoplaySkills, NamesAreReadExactly) {
    EXPECT_EQ(ParseAutoplaySkill("perfect"), AutoplaySkill::Perfect);
    EXPECT_EQ(ParseAutoplaySkill("good"), AutoplaySkill::Good);
    EXPECT_EQ(ParseAutoplaySkill("random"), AutoplaySkill::Random);
    EXPECT_FALSE(ParseAutoplaySkill("Perfect"));
}

} // namespace
