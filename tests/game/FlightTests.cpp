/*
 * Tests a throw from launch to the end of the round, and the texts that show years and distances.
 * The flight tests set the launch speed through the upgrade database, start the baby with
 * StartFlying and step a RoundWorld until a condition on the baby holds. Slides are recorded by
 * WatchTheSlide and judged by ExpectHalvingsEvery, so the ground and carriage cases differ in
 * set-up and expected interval alone. SetLaunchSpeed has to run before a test hides or moves the
 * carriage, because the update it triggers places the carriage and decides whether it shows.
 */
#include "game/BabyCarriage.h"
#include "game/CameraFollower.h"
#include "game/DistanceLine.h"
#include "game/LaunchLine.h"
#include "game/LevelBuilder.h"
#include "game/Player.h"
#include "game/Stretcher.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "progression/PersistableState.h"
#include "progression/UpgradeController.h"
#include "screens/LevelView.h"
#include "RoundWorld.h"

#include "platform/math/Mathf.h"

#include "support/MathExpect.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

using namespace platform;
using testing_support::RoundWorld;

namespace {

class Flight : public ::testing::Test {
protected:
    // Launch speed = ramp value + speed value; the tuning is set to make it 100.
    void SetLaunchSpeed(float total) {
        UpgradeDatabase& database = *UpgradeController::Instance()->upgradeDatabase;
        // With both deltas at 0 the saved upgrade levels add nothing, so a total of 100 is 50 + 50
        // whatever the level.
        database.rampUpgradeStats.baseValue = total / 2;
        database.speedUpgradeStats.baseValue = total / 2;
        database.rampUpgradeStats.deltaValue = database.speedUpgradeStats.deltaValue = 0;
        // Changing the database alone is not enough: this call carries the new numbers to the baby
        // and the carriage.
        UpgradeController::Instance()->UpdateProperties();
    }
    RoundWorld world;
    // Bound from world, so it must stay declared after it.
    Player& baby = *world.Hub().player;
};

// The baby starts inactive, which is why the tests that fly it through the world activate it
// first.
TEST_F(Flight, TheRoundStartsOnTheStartScreenWithTheBabyHidden) {
    EXPECT_EQ(world.Hud(), nullptr);
    EXPECT_FALSE(baby.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(world.Hub().distanceLine->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(world.Hub().bestLine->ActiveSelf()) << "a fresh save has no best";
    EXPECT_EQ(world.Hub().levelBuilder->LevelSegments().size(), 7u);
    EXPECT_NE(world.engine.runtime.ActiveScene().Find("StartView"), nullptr);
}

TEST_F(Flight, LaunchSpeedAndPredictionFollowTheUpgradesAndTheCloseFactor) {
    SetLaunchSpeed(100);
    // 100 at 20 degrees above the horizon: 100 * sin 20 = 34.202 up and 100 * cos 20 = 93.969
    // forward.
    EXPECT_NEAR3(baby.GetSpeed(), {0, 34.202f, 93.969f}, 1e-3f);
    // Gravity is 20, so the flight from level ground lasts 2 * 34.202 / 20 = 3.42 s, and 3.42 s at
    // 93.969 gives 321.39. Starting 5 higher, as in the next check, stretches it to 3.56 s and
    // 334.59.
    EXPECT_NEAR(baby.CalculateHitDistance(34.202f, 93.969f, 0), 321.39f, 0.05f);
    EXPECT_NEAR(baby.CalculateHitDistance(34.202f, 93.969f, 5), 334.59f, 0.05f);
    // Speed 500 climbs at 171.01 and would peak at 171.01 * 171.01 / 40 = 731, which is 231 over
    // the ceiling of 500. Lowering the start by that 231 puts the peak at 500: 8.55 s up and 7.07
    // s down at 469.85 forward make 7339.7.
    const Vector3 fast = Vector3{0, std::sin(20 * Mathf::Deg2Rad), std::cos(20 * Mathf::Deg2Rad)} * 500;
    EXPECT_NEAR(baby.CalculateHitDistance(fast.y, fast.z, 0), 7339.7f, 0.5f) << "a climb above the ceiling lowers the start";
    // Factor 0, a launch without a press, gets the same share as the weakest zone, 3.
    const std::pair<int, float> grades[] = {{1, 1}, {2, 0.98f}, {3, 0.96f}, {0, 0.96f}};
    for (auto [closeFactor, share] : grades) {
        baby.StartFlying(closeFactor);
        EXPECT_NEAR(baby.SpeedV().z, 93.969f * share, 1e-3) << closeFactor;
    }
}

TEST_F(Flight, TheCarriageWaitsAtThePredictedLandingAndHidesWhenFar) {
    SetLaunchSpeed(100);
    BabyCarriage& carriage = *baby.babyCarriage;
    EXPECT_NEAR(carriage.GetTransform().Position().z, baby.startShootDistance + baby.hitDistance, 1e-3);
    EXPECT_TRUE(carriage.GetSceneObject().ActiveSelf());
    // Four times the speed carries about sixteen times as far, from some 321 to over 5000, well
    // past the limit of 550.
    SetLaunchSpeed(400);
    EXPECT_FALSE(carriage.GetSceneObject().ActiveSelf()) << "landing at 550 or beyond";
}

TEST_F(Flight, ThrowsAreBoundedAndSteeringIsClamped) {
    // 3000 at 20 degrees would be 2819 forward, so the 1800 expected below can come from the bound
    // alone.
    SetLaunchSpeed(3000);
    baby.GetSceneObject().SetActive(true);
    baby.StartFlying(1);
    world.StepUntil([&] { return baby.IsFlying(); }, 1);
    world.Step();
    EXPECT_FLOAT_EQ(baby.SpeedV().z, 1800);
    // Steering: a press at the middle of the screen re-anchors; dragging moves the pivot, clamped.
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    Transform& pivot = baby.pivot->GetTransform();
    // The last drag is inside the limits and shows the rate: 0.04 of the width moves the pivot
    // 0.2, or 5 per full width. At that rate the first would reach 2 and the second -1, so they
    // stop at the limits, 1 and -0.5, which are not symmetric.
    const std::pair<float, float> drags[] = {{0.9f, 1}, {0.3f, -0.5f}, {0.54f, 0.2f}};
    for (auto [to, x] : drags) {
        // Back to the middle, so each drag is measured from x = 0 and not from where the last one
        // ended.
        pivot.SetLocalPosition({0, pivot.LocalPosition().y, pivot.LocalPosition().z});
        world.engine.script.PressMouse({w * 0.5f, h * 0.5f});
        // The press needs a step of its own to set the anchor before the pointer moves; the
        // release below gets one too, so that the next press counts as a new one.
        world.Step();
        world.engine.script.MovePointer({w * to, h * 0.5f});
        world.Step();
        EXPECT_NEAR(pivot.LocalPosition().x, x, 1e-3) << to;
        world.engine.script.ReleaseMouse({w * to, h * 0.5f});
        world.Step();
    }
    world.StepUntil([&] { return baby.GetTransform().LocalPosition().y >= 500; }, 30);
    EXPECT_FLOAT_EQ(baby.GetTransform().LocalPosition().y, 500) << "held at the ceiling while still rising";
    // The ceiling holds the height but leaves the upward speed alone, so the baby stays there
    // until gravity has used that speed up.
    EXPECT_GT(baby.SpeedV().y, 0);
}

TEST_F(Flight, YearsRiseLinearlyAcrossEachSegment) {
    LevelBuilder& builder = *world.Hub().levelBuilder;
    const auto& segments = builder.LevelSegments();
    struct Case {
        float z;
        float years;
    };
    const float start1 = segments[1]->GetTransform().LocalPosition().z;  // toddler: from the newborn's end age
    const float newborn = segments[0]->endAge, toddler = segments[1]->endAge;
    const float start2 = segments[2]->GetTransform().LocalPosition().z;  // child: 3 to 12 years over 300
    // Before the track the age is 0 and far beyond it stays at 90, the last end age. In between it
    // is interpolated: 150 into the child segment is 3 + 9 * 150 / 300 = 7.5.
    const Case cases[] = {{-20, 0},
                          {start1, newborn},
                          {start1 + segments[1]->Length() / 2, (newborn + toddler) / 2},
                          {start2, 3},
                          {start2 + 150, 7.5f},
                          {1e6f, 90}};
    for (const Case& c : cases) {
        baby.GetTransform().SetLocalPosition({0, 0.5f, c.z});
        EXPECT_NEAR(baby.GetYearsTraveled(), c.years, 1e-3) << c.z;
    }
    EXPECT_EQ(DistanceLine::YearsText(8.5f), "8.5 years");
    EXPECT_EQ(DistanceLine::YearsText(0), "0.0 years");
    // The C library is the reference. An ASSERT in a lambda leaves just that call, so the loops
    // below go on after a mismatch. The longest text, for 3e38, has 39 digits before the point and
    // fits in the 64 bytes.
    const auto expectPrintfText = [](float years) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.1f years", static_cast<double>(years));
        ASSERT_EQ(DistanceLine::YearsText(years), expected) << years;
    };
    // Rounding as printf's "%.1f" does, ties and all, across the ages a flight reaches.
    for (int hundredths = -10; hundredths <= 12000; ++hundredths) expectPrintfText(static_cast<float>(hundredths) / 100);
    // Far past any age, on both sides of where the text stops being written from whole tenths.
    for (float years : {99999999.0f, 1e8f, 123456789.0f, -1e9f, 3e38f}) expectPrintfText(years);
}

TEST_F(Flight, TheYearsLabelShowsTheTenthReachedAndMendsAnyOtherText) {
    const auto& segments = world.Hub().levelBuilder->LevelSegments();
    const float start2 = segments[2]->GetTransform().LocalPosition().z;  // child: 3 to 12 years over 300
    platform::TextLabel& label = *world.Hub().distanceLine->yearsLabel;
    // The label is rewritten during a step, so the baby is moved first and the text read
    // afterwards.
    const auto yearsAt = [&](float z) {
        baby.GetTransform().SetLocalPosition({0, 0.5f, z});
        world.Step();
        return label.Text();
    };
    EXPECT_EQ(yearsAt(start2 + 150), "7.5 years");
    EXPECT_EQ(yearsAt(start2 + 151), "7.5 years") << "7.53";
    // The baby stays where it is, so the tenth does not change. An update that merely compares
    // with the last tenth it wrote would leave this foreign text standing.
    label.SetText("something else");
    EXPECT_EQ(yearsAt(start2 + 151), "7.5 years");
    EXPECT_EQ(yearsAt(start2 + 152), "7.6 years") << "7.56";
    EXPECT_EQ(yearsAt(-20), "0.0 years");
}

TEST_F(Flight, AThrowBouncesOnceLandsSlowsDownAndEndsTheRoundOnce) {
    SetLaunchSpeed(100);
    baby.babyCarriage->GetSceneObject().SetActive(false);  // a landing on the ground
    baby.GetSceneObject().SetActive(true);
    baby.GetTransform().SetPosition({0, 4, -20});
    baby.StartFlying(1);
    Vector3 before;
    ASSERT_TRUE(world.StepUntil([&] {
        // Overwritten on each check until the bounce, so it ends up holding the speed of the last
        // step before the ground was touched.
        if (baby.numberOfBounces == 0) before = baby.SpeedV();
        return baby.numberOfBounces == 1;
    }, 20));
    const float dt = Time::DeltaTime();
    // The bounce mirrors the vertical speed, keeps the direction and sets the total speed to half
    // the old forward speed. For example (0, -36, 94) has length 100.7 and leaves at 47 in all,
    // which is (0, 16.8, 43.9). One step of gravity has already been taken off when the test sees
    // it.
    const Vector3 bounced = Vector3{before.x, -before.y, before.z}.Normalized() * before.z * 0.5f;
    EXPECT_NEAR3(baby.SpeedV(), bounced + Vector3{0, -20 * dt, 0}, 1e-3f);
    EXPECT_TRUE(baby.isSpinning);
    ASSERT_TRUE(world.StepUntil([&] { return baby.isSliding; }, 20));
    const float landing = baby.SpeedV().z;
    ASSERT_TRUE(world.StepUntil([&] { return !baby.IsFlying(); }, 20));
    EXPECT_LE(baby.SpeedV().z, 10);
    // The last halving starts above 10 and so ends above 5; the small margin is for float error.
    EXPECT_GT(baby.SpeedV().z, 10.0f / 2 - 1e-3f);
    EXPECT_LT(landing, before.z);
    EXPECT_EQ(PersistableState::Instance()->totalNumberOfThrows, 1);
    const float line = world.Hub().distanceLine->GetTransform().LocalPosition().z;
    EXPECT_FLOAT_EQ(PersistableState::Instance()->bestPosition, line);
    const auto saved = nlohmann::json::parse(world.engine.prefs.GetString("PersistableStateKey"));
    EXPECT_EQ(saved.at("totalNumberOfThrows"), 1);
    EXPECT_FLOAT_EQ(saved.at("bestPosition").get<float>(), line) << "the saved record holds the new best too";
    EXPECT_TRUE(world.StepUntil([&] { return world.engine.runtime.ActiveScene().Find("LevelEndedView"); }, 2));
    // Keeps running after the reward screen is up, so a second end of the same round would show in
    // the count.
    world.Step(120);
    EXPECT_EQ(PersistableState::Instance()->totalNumberOfThrows, 1) << "the round ends once";
}

// The forward speed at each halving of a slide, and when; then when the flight ended.
struct Slide {
    // Pairs of time and forward speed. The first entry is the speed at which the slide was first
    // seen, not necessarily a halving.
    std::vector<std::pair<double, float>> halvings;
    // Stays -1 if the flight did not end in the time given, which ExpectHalvingsEvery reports.
    double end = -1;
};

Slide WatchTheSlide(RoundWorld& world, Player& baby) {
    Slide slide;
    float last = -1;
    // Returns an empty slide if the flight does not start, which then fails the size check in
    // ExpectHalvingsEvery.
    if (!world.StepUntil([&] { return baby.IsFlying(); }, 1)) return slide;
    world.StepUntil([&] {
        // The speed is constant between halvings, so an exact comparison finds each change once;
        // the starting value -1 makes the first sliding step count as a change.
        if (baby.isSliding && baby.SpeedV().z != last) {
            last = baby.SpeedV().z;
            slide.halvings.emplace_back(Time::TimeSinceStart(), last);
        }
        // Checked after the recording, so a change of speed in the very step that ends the flight
        // is still kept.
        if (baby.IsFlying()) return false;
        slide.end = Time::TimeSinceStart();
        return true;
    }, 30);
    return slide;
}

// From the step the slide begins, the forward speed halves while it is above 10, once every
// interval; the first test at 10 or below ends the flight, an interval after the last halving.
void ExpectHalvingsEvery(const Slide& slide, double interval) {
    // Two entries are the least that show an interval, and the last check reads the entry before
    // the last.
    ASSERT_GE(slide.halvings.size(), 2u);
    ASSERT_GE(slide.end, 0) << "the flight ended";
    const double frame = 1.0 / 60;
    for (size_t k = 1; k < slide.halvings.size(); ++k) {
        EXPECT_FLOAT_EQ(slide.halvings[k].second, slide.halvings[k - 1].second / 2) << k;
        // Speeds change on whole steps, so an interval may be off by up to one frame of 1/60 s.
        EXPECT_NEAR(slide.halvings[k].first - slide.halvings[k - 1].first, interval, frame + 1e-6) << k;
    }
    EXPECT_NEAR(slide.end - slide.halvings.back().first, interval, frame + 1e-6);
    EXPECT_LE(slide.halvings.back().second, 10);
    // Together with the check above, this pins the threshold: 44, 22, 11, 5.5 passes, while one
    // more halving to 2.75 would fail because 5.5 is not above 10.
    EXPECT_GT(slide.halvings[slide.halvings.size() - 2].second, 10);
}

TEST_F(Flight, OnTheGroundTheSlideHalvesTheSpeedEveryHalfSecond) {
    SetLaunchSpeed(100);
    // At this speed the carriage stands at the predicted landing and could catch the baby, which
    // would change the pace to one second.
    baby.babyCarriage->GetSceneObject().SetActive(false);
    baby.GetSceneObject().SetActive(true);
    baby.GetTransform().SetPosition({0, 4, -20});
    baby.numberOfBounces = baby.maxBounces;  // the first touch of the ground is the landing
    baby.StartFlying(1);
    ExpectHalvingsEvery(WatchTheSlide(world, baby), 0.5);
}

TEST_F(Flight, InTheCarriageTheSlideHalvesTheSpeedEverySecond) {
    SetLaunchSpeed(100);
    BabyCarriage& carriage = *baby.babyCarriage;
    baby.GetSceneObject().SetActive(true);
    baby.GetTransform().SetPosition({0, 4, -20});
    baby.StartFlying(1);
    ASSERT_TRUE(world.StepUntil([&] { return baby.IsFlying(); }, 1));
    // Three frames of travel ahead on the current course, about 1.7 up and 4.7 forward, so the
    // catch comes in mid-air before any touch of the ground.
    carriage.GetTransform().SetPosition(baby.GetTransform().Position() + baby.SpeedV() * (3.0f / 60));
    carriage.GetSceneObject().SetActive(true);
    const Slide slide = WatchTheSlide(world, baby);
    EXPECT_EQ(baby.pivot->Parent(), &carriage.babyTransform->GetSceneObject()) << "caught in the carriage";
    ExpectHalvingsEvery(slide, 1);
}

// The carriage's slow-down takes over from the ground's: one halving a second, never two paces at once.
TEST_F(Flight, ASlideIntoTheCarriageHalvesAtTheCarriagesPaceAlone) {
    SetLaunchSpeed(100);
    BabyCarriage& carriage = *baby.babyCarriage;
    carriage.GetSceneObject().SetActive(false);
    baby.GetSceneObject().SetActive(true);
    baby.GetTransform().SetPosition({0, 4, -20});
    baby.numberOfBounces = baby.maxBounces;
    baby.StartFlying(1);
    ASSERT_TRUE(world.StepUntil([&] { return baby.isSliding; }, 20));
    // Put in the way only once the ground slide is running, so that both slow-downs have had a
    // reason to start.
    carriage.GetTransform().SetPosition(baby.GetTransform().Position() + Vector3{0, 0, 3});
    carriage.GetSceneObject().SetActive(true);
    ASSERT_TRUE(world.StepUntil([&] { return baby.pivot->Parent() == &carriage.babyTransform->GetSceneObject(); }, 1));
    ExpectHalvingsEvery(WatchTheSlide(world, baby), 1);  // from the catch's own halving on
}

TEST_F(Flight, TheCameraRigPullsBackOnTallScreensOnly) {
    CameraFollower& rig = *world.Hub().cameraFollower;
    const Vector3 start = rig.cameraStartPosition;
    // 1080x2340 is 1.21875 times as tall for its width as 1080x1920, and the pull-back of 1.09375
    // is five times the excess of 0.21875. The wider 1536x2048 must not move the camera forward.
    const struct { int w, h; float back; } cases[] = {{1080, 1920, 0}, {1080, 2340, 1.09375f}, {1536, 2048, 0}};
    for (const auto& c : cases) {
        // Each case starts from the same place, whatever the one before did to the camera.
        rig.camera->GetTransform().SetLocalPosition(start);
        Screen::SetSize(c.w, c.h);
        rig.AdjustCameraToRatio();
        EXPECT_NEAR(rig.camera->GetTransform().LocalPosition().z, start.z - c.back, 1e-4) << c.w << "x" << c.h;
    }
}

TEST(LevelViewTexts, NumbersAreWrittenAsTheScreenShowsThem) {
    // The switch to "k" comes after 1000 itself, and 999.6 is rounded before it is written. Ties
    // go to the even digit: 1050 is 10.5 tenths of a thousand and becomes 10, while 1150 is 11.5
    // and becomes 12, hence "1.2 k".
    const std::pair<float, const char*> distances[] = {{999.6f, "Distance: 1000 "}, {1000, "Distance: 1000 "}, {1049, "Distance: 1 k"},
                                                       {1050, "Distance: 1 k"},    {1150, "Distance: 1.2 k"}, {12.4f, "Distance: 12 "}};
    for (auto [z, text] : distances) EXPECT_EQ(LevelView::DistanceText(z), text) << z;
    // 1.25 is 12.5 tenths and goes to 12. A whole result drops its decimal, and -0.04 rounds to a
    // plain 0 without a minus sign.
    const std::pair<float, const char*> tenths[] = {{12.0f, "12"}, {1.25f, "1.2"}, {2.25f, "2.2"}, {-3.46f, "-3.5"}, {0, "0"},
                                                    {-0.04f, "0"},  {100.04f, "100"}, {54321.64f, "54321.6"}};
    for (auto [value, text] : tenths) EXPECT_EQ(LevelView::OneDecimal(value), text) << value;
    // Everywhere, the text is the shortest one that reads back as the rounded float.
    for (float value : {-0.06f, -1.94f, 0.05f, 9.96f, 99999.94f, 123456.7f, 3.4e7f, -8.8e9f}) {
        const float rounded = static_cast<float>(Mathf::RoundToInt(value * 10)) / 10;
        char shortest[32];
        // Without a precision, to_chars writes the fewest digits that read back as the same float.
        // It adds no terminating zero, so the string is built from the two ends.
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, rounded).ptr;
        EXPECT_EQ(LevelView::OneDecimal(value), std::string(shortest, end)) << value;
    }
}

} // namespace
