/*
 * Checks the stretcher's run-up: how the slope changes its speed, how the zones around the launch
 * line grade a launch, and how the line's colour shows the moment to press. Some tests set the
 * stretcher's fields and call its tick directly, others start the level and step the whole world.
 * The close factor ties them together: 1 is the inner zone, 2 and 3 the rings around it, 0
 * anywhere outside. It decides the line's colour and is kept on the player as the grade of the
 * launch.
 */
#include "game/LaunchLine.h"
#include "game/Player.h"
#include "game/Stretcher.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/math/Mathf.h"
#include "RoundWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using testing_support::RoundWorld;

namespace {

class Run : public ::testing::Test {
protected:
    RoundWorld world;
    Stretcher& stretcher = *world.Hub().stretcher;
};

TEST_F(Run, TheSlopeSpeedsTheStretcherUpEitherWayAndTheSpeedStaysBounded) {
    struct Case {
        float tilt, gainPerSecond;
    };
    // The expected gain grows evenly with the tilt, 140 per second at 45 degrees, and the
    // direction does not matter. 330 degrees is a tilt of 30 the other way: 140 * 30 / 45 =
    // 93.333.
    const Case cases[] = {{45, 140}, {22.5f, 70}, {330, 93.333f}, {0, 0}};
    for (const Case& c : cases) {
        // Set again for each case, because a tick changes the speed and moves the stretcher along
        // the ramp.
        stretcher.speed = 60;
        stretcher.isRunning = true;
        stretcher.speedV = Vector3::Forward();
        stretcher.distanceOnRamp = 15;
        stretcher.GetTransform().SetLocalEulerAngles({0, 0, c.tilt});
        const float before = stretcher.speed;
        const float dt = Time::DeltaTime();
        stretcher.UpdateTick();
        // The tick moves the stretcher onto the spline after the gain, so the gain used this tilt.
        EXPECT_NEAR((stretcher.speed - before) / dt, c.gainPerSecond, 0.05f) << c.tilt;
    }
    // Close enough to the limit for one tick to matter: at 140 per second a frame adds about 2.3,
    // which would take 119 past 120.
    stretcher.speed = 119;
    stretcher.GetTransform().SetLocalEulerAngles({0, 0, 60});
    for (int i = 0; i < 30 && stretcher.isRunning; ++i) stretcher.UpdateTick();
    EXPECT_LE(stretcher.speed, 120);
}

TEST_F(Run, TheZonesAreStrictBallsAroundTheLaunchLine) {
    LaunchLine& zone = *stretcher.launchLine;
    zone.GetTransform().SetPosition({0, 0, 0});  // whole numbers keep the distances exact
    const Vector3 centre = zone.GetTransform().Position();
    // The border's scale is a diameter, so half of it is the zone's radius.
    const float inner = zone.innerBorder->GetTransform().LocalScale().y / 2;
    const float outer = zone.outerBorder->GetTransform().LocalScale().y / 2;
    const float outer2 = zone.outerBorder2->GetTransform().LocalScale().y / 2;
    // A distance equal to a radius already belongs to the next zone out: exactly inner gives 2,
    // and exactly outer2 gives 0.
    const std::pair<float, int> cases[] = {{0, 1}, {inner - 0.01f, 1}, {inner, 2}, {outer - 0.01f, 2}, {outer, 3}, {outer2, 0}, {1e4f, 0}};
    for (auto [distance, factor] : cases) {
        EXPECT_EQ(zone.GetCloseFactor(centre + Vector3{0, distance, 0}), factor) << distance;
        EXPECT_EQ(zone.GetCloseFactor(centre - Vector3{0, 0, distance}), factor) << distance;
    }
}

TEST_F(Run, APressOutsideTheZoneDoesNothingAndAPressInsideLaunchesOnce) {
    world.Hub().StartLevel();
    ASSERT_TRUE(world.StepUntil([&] { return stretcher.speedV.Magnitude() > 0; }, 3));
    world.engine.script.Click({10, 10});  // far from the zone: ignored
    world.Step(2);
    EXPECT_TRUE(stretcher.isRunning);
    LaunchLine& zone = *stretcher.launchLine;
    ASSERT_TRUE(world.StepUntil([&] {
        // The click is handled in the next step, when the line has moved on by a frame's travel (1
        // unit at speed 60), so the zone is tested at that coming position.
        const Vector3 ahead = stretcher.stretcherLine->GetTransform().Position() + Vector3::Forward() * (stretcher.speed / 60);
        return zone.GetCloseFactor(ahead) == 1;
    }, 10));
    world.engine.script.Click({270, 480});
    world.Step(2);
    EXPECT_FALSE(stretcher.isRunning);
    ASSERT_TRUE(world.StepUntil([&] { return world.Hub().player->IsFlying(); }, 1));
    EXPECT_EQ(world.Hub().player->launchCloseFactor, 1);
}

// The player's timing cue: the line takes the perfect colour in the inner zone and nowhere else.
TEST_F(Run, TheLineShowsThePerfectColourOnlyInTheInnerZone) {
    world.Hub().StartLevel();
    MeshRenderer& line = *stretcher.stretcherLine;
    ASSERT_TRUE(world.StepUntil([&] { return line.GetSceneObject().ActiveSelf(); }, 5));
    world.Step(31);  // the line's fade-in (half a second) writes its colour until it ends
    // If both colours were equal, the comparison in the loop could not fail.
    ASSERT_NE(stretcher.stretcherLinePerfectColor, stretcher.stretcherLineStartColor);
    bool seen[4] = {};
    while (stretcher.isRunning) {
        // Zone and colour are both read between two steps, so they belong to the same frame.
        const int factor = stretcher.launchLine->GetCloseFactor(line.GetTransform().Position());
        seen[factor] = true;
        const Color expected = factor == 1 ? stretcher.stretcherLinePerfectColor : stretcher.stretcherLineStartColor;
        ASSERT_EQ(line.material->GetColor("_Color"), expected) << "close factor " << factor;
        world.Step();
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]) << "the run crossed every zone";
}

// Told apart without colour vision: each zone band is brighter and narrower than the one around
// it, and the line's perfect colour is far darker than its usual one.
TEST_F(Run, TheZoneBandsAndThePerfectLineDifferInBrightnessAndShape) {
    // Perceived brightness with the Rec. 601 weights: pure green gives 0.587, pure blue only
    // 0.114.
    auto luma = [](Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
    const LaunchLine& zone = *stretcher.launchLine;
    struct Band {
        float luma, width;
    };
    std::vector<Band> bands;  // outermost first
    for (const SceneObject* border : {zone.outerBorder2.Get(), zone.outerBorder.Get(), zone.innerBorder.Get()}) {
        ASSERT_NE(border, nullptr);
        // The visible band is the border's first child; the border's own scale sets the zone's
        // size.
        const Transform& band = border->GetTransform().GetChild(0);
        const MeshRenderer* look = band.GetComponent<MeshRenderer>();
        ASSERT_TRUE(look && look->material) << border->name;
        bands.push_back({luma(look->material->GetColor("_Color")), band.LocalScale().x});
    }
    // Starts at 1, as the outermost band has nothing around it. Inside a band 2 units wide, the
    // next must stay under 1.7.
    for (size_t i = 1; i < bands.size(); ++i) {
        EXPECT_GT(bands[i].luma - bands[i - 1].luma, 0.15f) << "band " << i << " is clearly brighter than the one around it";
        EXPECT_LT(bands[i].width, bands[i - 1].width * 0.85f) << "and clearly narrower";
    }
    EXPECT_GT(luma(stretcher.stretcherLineStartColor) - luma(stretcher.stretcherLinePerfectColor), 0.4f);
}

TEST_F(Run, WithoutAPressTheOvershootLaunchesJustPastTheLine) {
    world.Hub().StartLevel();
    // A stretcher that is not running may simply not have started yet; a speed above zero tells
    // the launch from that wait.
    ASSERT_TRUE(world.StepUntil([&] { return !stretcher.isRunning && stretcher.speedV.Magnitude() > 0; }, 20));
    const float past = stretcher.stretcherLine->GetTransform().Position().z - stretcher.launchLine->GetTransform().Position().z;
    EXPECT_GT(past, 10);
    // The line can pass the 10 units by at most one frame's travel: at speed 120 that is 2, so
    // with the slack the limit is 12.5.
    EXPECT_LT(past, 10 + stretcher.speed / 60 + 0.5f) << "the first frame beyond 10 units launches";
    ASSERT_TRUE(world.StepUntil([&] { return world.Hub().player->IsFlying(); }, 1));
    // Factor 0 still launches: the overshoot happens outside every zone.
    EXPECT_EQ(world.Hub().player->launchCloseFactor, 0);
}

} // namespace
