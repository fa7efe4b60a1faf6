// The far end of the track, in a window on the real game data: a player whose upgrades are all
// at their limit launches perfectly and, 1080 frames in, flies over the last age segment at about
// 7.4 k. The segment's pale band lies a hair above the ground pieces; it must read whole under
// the baby, with no ground showing through it.
#include "backends/render/GameRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Color32;

bool Ground(Color32 c) { return c.g > c.r + 25 && c.g > c.b + 25; }

TEST(FarTrack, TheLastSegmentsBandIsWholeUnderTheBabyAtSevenThousand) {
    testing_support::TempDir folder;
    folder.Write("prefs.json", R"({"PersistableStateKey": "{\"currency\":0,\"strengthUpgradeLevelIndex\":25,)"
                               R"(\"speedUpgradeLevelIndex\":28,\"earningsUpgradeLevelIndex\":25,\"totalNumberOfThrows\":50}"})");
    const std::string file = folder.File("far.png");
    const testing_support::GameRun run = testing_support::RunGame(
        "--assets " LIFESPAN_GAME_DATA " --fixed-step --autoplay 1 --skill perfect --frames 1080 --size 270x480 --data-dir " +
        folder.Path() + " --screenshot " + file);
    testing_support::Picture picture;
    ASSERT_TRUE(picture.Load(file)) << run.output;
    // The band runs up the middle of the picture; the baby flies over it from about 35 % of the height.
    int ground = 0, band = 0, samples = 0;
    for (int y = picture.Height() / 20; y < picture.Height() * 3 / 10; ++y) {
        for (int x = picture.Width() / 2 - 2; x <= picture.Width() / 2 + 2; ++x) {
            const Color32 c = picture.At(x, y);
            ++samples;
            ground += Ground(c);
            band += c.r > 200 && c.g > 200 && c.b > 200;
        }
    }
    EXPECT_EQ(ground, 0) << "ground shows through the band";
    EXPECT_GT(band, samples * 9 / 10) << "the band lies under the baby";
}

} // namespace
