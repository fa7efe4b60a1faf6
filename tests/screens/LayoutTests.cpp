// The start and reward screens at the screen shapes a player brings, read from the UI's own
// rectangles: the named parts lie inside the game area and none covers another; the balance pill
// holds its number and its diamond side by side, however long the number.
#include "game/RoundWorld.h"
#include "platform/render/Screen.h"
#include "platform/render2d/FontSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "progression/Balance.h"
#include "support/UiClick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using testing_support::ClickUi;
using testing_support::FindObject;
using testing_support::RoundWorld;

namespace {

struct Shape {
    int width, height;
};

// Two portrait surfaces of the same 9:16 shape at different sizes, a wider 3:4 one, and a
// landscape one.
const Shape SHAPES[] = {{540, 960}, {768, 1024}, {960, 540}, {1080, 1920}};

// Fractions are cut off, so an overlap of less than a unit can read as two parts that merely
// touch.
std::string Describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) + ")";
}

class Layout : public ::testing::TestWithParam<Shape> {
protected:
    Layout() {
        // The world member already exists here, so its UI has to adapt to the new size; the steps
        // give it frames to do so before a test reads rectangles.
        Screen::FitToSurface(GetParam().width, GetParam().height);
        world.Step(3);
    }
    // The screen size is static and outlives the fixture, so it is put back for the tests that
    // follow.
    ~Layout() override { Screen::SetSize(540, 960); }

    // Gives nullptr both for a missing object and for one without a RectTransform.
    const RectTransform* Part(const std::string& name) {
        SceneObject* object = FindObject(world, name);
        return object ? object->GetComponent<RectTransform>() : nullptr;
    }

    // Every part is on screen, inside the game area, and no two of them overlap.
    void ExpectApart(const std::vector<std::string>& names) {
        // Taken from Screen and not from the Shape, so parts are held to the area that
        // FitToSurface settled on.
        const Rect area{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        std::vector<Rect> rects;
        for (const std::string& name : names) {
            const RectTransform* part = Part(name);
            // A failed ASSERT leaves this function but not the calling test, which carries on with
            // its own checks.
            ASSERT_NE(part, nullptr) << name;
            const Rect r = part->ScreenRect();
            EXPECT_TRUE(r.xMin() >= area.xMin() && r.yMin() >= area.yMin() && r.xMax() <= area.xMax() && r.yMax() <= area.yMax())
                << name << " " << Describe(r) << " leaves the game area " << Describe(area);
            rects.push_back(r);
        }
        for (size_t i = 0; i < rects.size(); ++i) {
            // Starting at i + 1 compares each pair once and no part with itself: seven names make
            // 21 pairs.
            for (size_t j = i + 1; j < rects.size(); ++j) {
                EXPECT_FALSE(rects[i].Overlaps(rects[j])) << names[i] << " " << Describe(rects[i]) << " covers " << names[j] << " "
                                                          << Describe(rects[j]);
            }
        }
    }

    RoundWorld world;
};

TEST_P(Layout, TheStartScreensPartsStandApartAndThePillHoldsALongBalance) {
    Balance::Instance()->Set(1234567);
    // Gives the label frames to take up the new balance before its text and rectangles are read.
    world.Step(2);
    ExpectApart({"Title", "StartButton", "RampUpgrade", "SpeedUpgrade", "EarningsUpgrade", "CurrencyBar", "SettingsDropdown"});

    const auto* label = FindObject(world, "Balance")->GetComponent<TextLabel>();
    ASSERT_EQ(label->Text(), "1234567");
    // Canvas rectangles are used here, not screen ones, so that they can be compared with a width
    // measured at the label's font size.
    const Rect text = Part("Balance")->CanvasRect(), pill = Part("Pill")->CanvasRect(), gem = Part("Gem")->CanvasRect();
    const float width = FontSet::Shared().MeasureText(label->Text(), label->FontSize(), label->Bold()).x;
    EXPECT_LE(width, text.width) << "the number fits its place in the pill";
    // The number is taken as centred in its rectangle: with a centre at 100 and a width of 60 it
    // begins at 70, so the diamond must end at 70 or before.
    EXPECT_LE(gem.xMax(), text.center().x - width / 2) << "the diamond stays clear of the number";
    EXPECT_TRUE(pill.xMin() <= gem.xMin() && text.xMax() <= pill.xMax()) << "both lie on the pill";
}

TEST_P(Layout, TheRewardScreensPartsStandApartFromTheFlightsFigures) {
    ASSERT_TRUE(ClickUi(world, "StartButton"));
    // No launch click is given, so the run has to reach its end screen without further input.
    ASSERT_TRUE(world.StepUntil([&] { return FindObject(world, "LevelEndedView") != nullptr; }, 40));
    // Lets the view settle, so that its parts are measured at their resting places.
    world.Step(30);
    ExpectApart({"Heading", "Coins", "ClaimButton", "MenuGear", "Age"});
}

// Names each case by its size, such as 540x960; GoogleTest accepts only letters, digits and
// underscores here, so a separator like a dash would not do.
INSTANTIATE_TEST_SUITE_P(Shapes, Layout, ::testing::ValuesIn(SHAPES), [](const ::testing::TestParamInfo<Shape>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

} // namespace
