// The animated button on the shipped template: its two rest looks, the layout of a button state,
// the press animation with its haptic tap, the transitions between pressable and refused, and how
// presses and pressability changes cut each other short.
#include "modules/feedback/VibrationController.h"
#include "platform/core/Time.h"
#include "platform/data/Field.h"
#include "platform/data/Instantiate.h"
#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"
#include "platform/haptics/RecordingHaptics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFrame.h"
#include "toolkit/KorvelButton.h"
#include "support/TestSupport.h"
#include "support/UiClick.h"
#include "modules/ui/AnimatedButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;

// The tests add this once per world.Step() to follow the animation's clock, so it has to equal the
// frame time the world steps with.
constexpr float FRAME = 1.0f / 60.0f;

// Reads a listed field of a component by its data name.
template <class T>
T FieldValue(Component& component, const char* wanted) {
    // Component::Fields hands its listed fields to Visit one by one; the visitor keeps a copy of
    // the one that fits.
    struct Finder final : FieldVisitor {
        const char* wanted;
        T value{};
        void Visit(const char* name, void* field, const FieldType& type) override {
            // Name and type must both match before the cast. Types are compared by the address of
            // their descriptor. Without a match the value-initialised T is returned, so a misspelt
            // name yields a default value and not an error.
            if (std::string(name) == wanted && &type == &FieldTypeOf<T>()) value = *static_cast<T*>(field);
        }
    } finder;
    finder.wanted = wanted;
    component.Fields(finder);
    return finder.value;
}

// Searches depth first, testing a child before its own children; the root itself is not tested.
// Returns null when nothing has the name, which Make does not check, so the template must contain
// Face, Base and Overlay.
SceneObject* Descendant(SceneObject& root, const std::string& name) {
    for (const auto& child : root.Children()) {
        if (child->name == name) return child.get();
        if (SceneObject* found = Descendant(*child, name)) return found;
    }
    return nullptr;
}

// One copy of the template and what it looked like as authored.
struct PressButton {
    SceneObject* root = nullptr;
    KorvelButton* korvel = nullptr;
    AnimatedButton* animated = nullptr;
    RectTransform* face = nullptr;
    RectTransform* base = nullptr;
    Image* overlay = nullptr;
    // Taken in Make before the button is initialised, these are the reference for all expected
    // positions.
    Vector2 rest, restOffsetMin, baseRest;
    Color tint;
    // The press condition reads this through a reference, so a test makes the button refused or
    // pressable by assigning it and stepping a frame.
    bool allowed = true;

    // State 0 is the raised rest position and 1 is fully down at zero: a face resting at y 12 is
    // at 6 for state 0.5.
    Vector2 FaceAt(float state) const { return rest * (1 - Mathf::Clamp01(state)); }
    // The base's top edge moves from its authored offset towards minus the face's lower offset.
    // With a base at 0 and a face offset of 12, state 0.5 gives -6. The x value does not change.
    Vector2 BaseAt(float state) const {
        return {baseRest.x, baseRest.y + (-restOffsetMin.y - baseRest.y) * Mathf::Clamp01(state)};
    }
    bool OverlayShown() const { return overlay->GetSceneObject().ActiveSelf(); }
};

::testing::AssertionResult Near(Vector2 actual, Vector2 expected) {
    // Both axes must be within a thousandth. A NaN fails too, since its comparison is false.
    if (std::abs(actual.x - expected.x) < 1e-3f && std::abs(actual.y - expected.y) < 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near (" << expected.x << ", " << expected.y << ")";
}

class AnimatedButtonTest : public ::testing::Test {
protected:
    // The recorder belongs to the world, which is declared before the reference and so exists by
    // now.
    AnimatedButtonTest() : haptics(world.RecordHaptics()) {
        Screen::SetSize(540, 960);
        InstallUi(world.engine.runtime);
        KorvelModules::GameFeedback::VibrationController::Create(nullptr);
        canvas = &SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        original = world.engine.resources.Load<SceneObject>("AnimatedButton");
    }

    // A copy whose press condition is `allowed`, initialised before its first frame.
    PressButton& Make(const std::string& name, bool allowed, float y = 0) {
        // Held by unique_ptr so that its address stays put when the vector grows; the condition
        // given to Initialize below keeps a reference to it.
        auto& b = *buttons.emplace_back(std::make_unique<PressButton>());
        b.root = &Instantiate(*original, &canvas->GetTransform());
        // Click finds the button by this name, so buttons in one test need different names.
        b.root->name = name;
        b.root->GetComponent<RectTransform>()->SetAnchoredPosition({0, y});
        b.korvel = b.root->GetComponent<KorvelButton>();
        b.animated = b.root->GetComponent<AnimatedButton>();
        b.face = Descendant(*b.root, "Face")->GetComponent<RectTransform>();
        b.base = Descendant(*b.root, "Base")->GetComponent<RectTransform>();
        b.overlay = Descendant(*b.root, "Overlay")->GetComponent<Image>();
        // These reads must come before Initialize and the first frame: a refused button sinks to
        // state 0.5, and reading later would take that for the authored look.
        b.rest = b.face->AnchoredPosition();
        b.restOffsetMin = b.face->OffsetMin();
        b.baseRest = b.base->OffsetMax();
        b.tint = b.overlay->GetColor();
        b.allowed = allowed;
        b.korvel->Initialize(nullptr, [&b] { return b.allowed; });
        return b;
    }

    void ExpectState(const PressButton& b, float state, const std::string& when) {
        EXPECT_NEAR(b.animated->CurrentButtonState(), state, 1e-4f) << when;
        EXPECT_TRUE(Near(b.face->AnchoredPosition(), b.FaceAt(state))) << when;
        EXPECT_TRUE(Near(b.base->OffsetMax(), b.BaseAt(state))) << when;
    }
    // Pressable means state 0 with the tint hidden; refused means state 0.5 with the tint shown in
    // its authored colour. The colour of a hidden tint is not compared, because it does not show.
    void ExpectRestLook(const PressButton& b, bool active, const std::string& when) {
        ExpectState(b, active ? 0.0f : 0.5f, when);
        EXPECT_EQ(b.OverlayShown(), !active) << when;
        if (!active) {
            EXPECT_EQ(b.overlay->GetColor(), b.tint) << when;
        }
    }
    // A failed assertion returns from this helper alone; the calling test carries on.
    void Click(const PressButton& b) { ASSERT_TRUE(testing_support::ClickUi(world, b.root->name)); }

    testing_support::TestWorld world;
    RecordingHaptics& haptics;
    SceneObject* canvas = nullptr;
    SceneObject* original = nullptr;
    std::vector<std::unique_ptr<PressButton>> buttons;
};

TEST_F(AnimatedButtonTest, TheTemplateIsARaisedFaceOverABaseWithATintThatIsNotFullyOpaque) {
    PressButton& b = Make("Button", true);
    EXPECT_GT(b.rest.y, 0);
    EXPECT_FLOAT_EQ(b.restOffsetMin.y, b.rest.y);  // the face sits on the base, raised by its depth
    EXPECT_GT(b.tint.a, 0);
    EXPECT_LT(b.tint.a, 1);
    // The curve starts and ends at 0, so a finished press lands on the pressable rest look without
    // a jump.
    const Curve press = FieldValue<Curve>(*b.animated, "buttonPressCurve");
    EXPECT_FLOAT_EQ(press.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(press.Evaluate(1), 0);
}

TEST_F(AnimatedButtonTest, StartsInTheRestLookOfItsPressButton) {
    PressButton& active = Make("Active", true, 200);
    PressButton& refused = Make("Refused", false, -200);
    world.Step();
    ExpectRestLook(active, true, "pressable");
    ExpectRestLook(refused, false, "refused");
    // Half a second more without input must change nothing.
    world.Step(30);
    ExpectRestLook(active, true, "pressable, later");
    ExpectRestLook(refused, false, "refused, later");
}

TEST_F(AnimatedButtonTest, AStatePlacesTheFaceAndTheBaseClampedToZeroToOne) {
    PressButton& b = Make("Button", true);
    world.Step();
    // The last two lie outside the range: 1.3 must place the parts as 1 does and -0.4 as 0 does,
    // while CurrentButtonState still reports the value that was passed in.
    for (float state : {0.0f, 0.25f, 0.5f, 1.0f, 1.3f, -0.4f}) {
        b.animated->UpdateButtonState(state);
        ExpectState(b, state, "state " + std::to_string(state));
    }
    b.animated->UpdateButtonState(0.5f);
    EXPECT_TRUE(Near(b.face->AnchoredPosition(), b.rest * 0.5f));
    // Written out without BaseAt, so that a mistake in the helper cannot hide one in the button.
    EXPECT_FLOAT_EQ(b.base->OffsetMax().y, -b.restOffsetMin.y * 0.5f + b.baseRest.y * 0.5f);
}

TEST_F(AnimatedButtonTest, APressTapsOnceAndPlaysThePressCurveBackToRest) {
    PressButton& b = Make("Button", true);
    world.Step();
    const Curve press = FieldValue<Curve>(*b.animated, "buttonPressCurve");
    world.engine.script.Click(b.root->GetComponent<RectTransform>()->ScreenRect().center());
    world.Step(2);  // the release frame starts the press with its own frame time
    EXPECT_EQ(haptics.pulses, (std::vector<HapticType>{HapticType::LightImpact}));
    // The release frame has already played one step, so the clock starts at one frame and not at
    // zero.
    float elapsed = FRAME;
    float peak = 0;
    // With the release frame this makes 15 steps, 0.25 s, by which the press has to be over for
    // the rest look below to hold.
    for (int frame = 0; frame < 14; ++frame) {
        ExpectState(b, press.Evaluate(Mathf::Clamp01(elapsed / AnimatedButton::PRESS_SECONDS)), "press frame " + std::to_string(frame));
        peak = std::max(peak, b.animated->CurrentButtonState());
        world.Step();
        elapsed += FRAME;
    }
    // Guards the comparison above: a flat curve would match itself in each frame and still show no
    // press.
    EXPECT_GT(peak, 0.9f);
    ExpectRestLook(b, true, "after the press");
    EXPECT_EQ(haptics.pulses.size(), 1u);
}

TEST_F(AnimatedButtonTest, BecomingRefusedFadesTheTintInAndSinksHalfWay) {
    PressButton& b = Make("Button", true);
    world.Step();
    b.allowed = false;
    world.Step();  // noticed in this frame's Update; the fade's first step runs there
    ASSERT_TRUE(b.OverlayShown());
    float lastAlpha = 0, lastState = 0;
    // The limit of 30 frames ends the loop if the fade never reaches the half-way state.
    int frames = 0;
    while (b.animated->CurrentButtonState() < 0.5f && frames < 30) {
        const Color now = b.overlay->GetColor();
        // Alpha is set to 1 on both sides, so this compares the colour alone; the fade may change
        // nothing but alpha.
        EXPECT_EQ((Color{now.r, now.g, now.b, 1}), (Color{b.tint.r, b.tint.g, b.tint.b, 1})) << "frame " << frames;
        EXPECT_GE(now.a, lastAlpha) << "frame " << frames;
        EXPECT_GE(b.animated->CurrentButtonState(), lastState) << "frame " << frames;
        lastAlpha = now.a;
        lastState = b.animated->CurrentButtonState();
        world.Step();
        ++frames;
    }
    // The tolerance covers where the first and last steps fall: a transition of 0.2 s would be 12
    // frames and may take 11 to 13.
    EXPECT_NEAR(frames, AnimatedButton::TRANSITION_SECONDS / FRAME, 1.5f);
    world.Step();
    ExpectRestLook(b, false, "refused after the fade");
}

TEST_F(AnimatedButtonTest, BecomingPressableFadesTheTintOutFromWhereItStands) {
    PressButton& b = Make("Button", false);
    world.Step();
    b.allowed = true;
    world.Step();
    // The fade must start from the refused look, which is the full tint and state 0.5, and neither
    // value may rise again on the way.
    float lastAlpha = b.tint.a, lastState = 0.5f;
    // The first check follows one fade step and the last follows twelve, so the tint must still
    // show after 0.2 s. Three more frames have to finish it.
    for (int frame = 0; frame < 12; ++frame) {
        ASSERT_TRUE(b.OverlayShown()) << "frame " << frame;
        EXPECT_LE(b.overlay->GetColor().a, lastAlpha) << "frame " << frame;
        EXPECT_LE(b.animated->CurrentButtonState(), lastState) << "frame " << frame;
        EXPECT_EQ(b.overlay->GetColor().r, b.tint.r);
        lastAlpha = b.overlay->GetColor().a;
        lastState = b.animated->CurrentButtonState();
        world.Step();
    }
    world.Step(2);
    ExpectRestLook(b, true, "pressable after the fade");
}

TEST_F(AnimatedButtonTest, APressStopsAFadeWhereItIsAndDrivesTheFaceAlone) {
    PressButton& b = Make("Button", false);
    world.Step();
    b.allowed = true;
    world.Step(3);  // the tint is fading out
    world.engine.script.Click(b.root->GetComponent<RectTransform>()->ScreenRect().center());
    world.Step();  // the press frame: the fade takes one more step
    const Color frozen = b.overlay->GetColor();
    // The tint must be caught part way, or the checks for a frozen colour below would prove
    // nothing.
    ASSERT_GT(frozen.a, 0);
    ASSERT_LT(frozen.a, b.tint.a);
    world.Step();  // the release: the click stops the fade before its next step
    const Curve press = FieldValue<Curve>(*b.animated, "buttonPressCurve");
    float elapsed = FRAME;
    // Runs on past the end of the press, so it also shows that the stopped fade does not resume
    // once the face is back at rest.
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_EQ(b.overlay->GetColor(), frozen) << "frame " << frame;
        EXPECT_TRUE(b.OverlayShown()) << "frame " << frame;
        ExpectState(b, press.Evaluate(Mathf::Clamp01(elapsed / AnimatedButton::PRESS_SECONDS)), "frame " + std::to_string(frame));
        world.Step();
        elapsed += FRAME;
    }
}

TEST_F(AnimatedButtonTest, RefusedJustAfterAPressTheFaceRunsOnForACutThenSinksToHalf) {
    PressButton& b = Make("Button", true);
    world.Step();
    const Curve press = FieldValue<Curve>(*b.animated, "buttonPressCurve");
    world.engine.script.Click(b.root->GetComponent<RectTransform>()->ScreenRect().center());
    world.Step(2);
    float pressTime = FRAME;  // the release frame's time, taken by the press's first step
    b.allowed = false;
    // A frame of odd length keeps the press time off the 1/60 s grid: 0.0167 + 0.01 = 0.0267 s.
    world.engine.runtime.Step(0.01f);  // refused 0.01 s after the press; the change is seen in this Update
    pressTime += 0.01f;
    // Counts from the end of the frame that noticed the change, so that frame's 0.01 s is not part
    // of the cut.
    float sinceChange = 0;
    // For the cut, the press curve keeps the face and the tint stays hidden.
    while (sinceChange + FRAME < AnimatedButton::PRESS_CUT_SECONDS - 1e-4f) {
        ExpectState(b, press.Evaluate(pressTime / AnimatedButton::PRESS_SECONDS), "during the cut");
        EXPECT_FALSE(b.OverlayShown());
        world.Step();
        pressTime += FRAME;
        sinceChange += FRAME;
    }
    world.Step();  // the cut: the press takes its last step, then stops; the fade takes its first
    // The press still moves in the cut frame, so the fade starts from the curve one frame further
    // on than the last loop check.
    const float pressedTo = press.Evaluate((pressTime + FRAME) / AnimatedButton::PRESS_SECONDS);
    const float firstStep = Curve::EaseInOut().Evaluate(FRAME / AnimatedButton::TRANSITION_SECONDS);
    // The state moves from where the press left it towards 0.5 by the eased share of one frame.
    // From 0.9 with a share of 0.02 it would be 0.9 - 0.4 * 0.02 = 0.892.
    EXPECT_NEAR(b.animated->CurrentButtonState(), pressedTo + (0.5f - pressedTo) * firstStep, 1e-4f);
    ASSERT_TRUE(b.OverlayShown());
    // The tint was hidden until now, so its alpha rises from 0 by the same share.
    EXPECT_NEAR(b.overlay->GetColor().a, b.tint.a * firstStep, 1e-4f);
    // With the cut frame this gives the fade 14 steps, about 0.23 s.
    world.Step(13);
    ExpectRestLook(b, false, "refused after the cut and the fade");
}

TEST_F(AnimatedButtonTest, EveryChangeAfterTheFirstPressWaitsTheCutEvenLongAfter) {
    PressButton& pressed = Make("Pressed", true, 200);
    PressButton& untouched = Make("Untouched", true, -200);
    world.Step();
    Click(pressed);
    // One second, long after the press curve has ended; the wait depends on a press having
    // happened, not on one still playing.
    world.Step(60);
    // Both change in the same frame, so the earlier press is the one difference between the two
    // buttons.
    pressed.allowed = untouched.allowed = false;
    world.Step();
    EXPECT_TRUE(untouched.OverlayShown());  // no press yet: the fade starts in the same frame
    EXPECT_FALSE(pressed.OverlayShown());
    // Four frames after the change the cut must be over and the fade visible.
    world.Step(3);
    EXPECT_TRUE(pressed.OverlayShown());
}

} // namespace
