// The property tweens: what each one writes to its target for a curve value, how overshoot
// carries motion but not colour or size, and that a destroyed target is skipped.
#include "toolkit/AnimationHelper.h"
#include "toolkit/TweenWorld.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Runtime.h"
#include "support/MathExpect.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using platform::test::Near;
using platform::test::SameRotation;
using tween_test::TweenWorld;

namespace {

::testing::AssertionResult Near2(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    // Lifts both vectors to three dimensions so that the shared Near comparison can be used.
    return Near(ToVector3(actual), ToVector3(expected), tolerance);
}

// Creating the routine must have no effect by itself: three frames pass without a change. Start
// then performs the first advance at once, so one frame of 1/60 second has moved the target 0.1 of
// the 6 units before any further Step.
TEST(PropertyTweens, NothingMovesUntilTheRoutineIsStarted) {
    TweenWorld world;
    Transform& t = world.NewTransform("t");
    Routine routine = AnimationHelper::AnimateLocalPosition(1, &t, {0, 0, 0}, {6, 0, 0});
    world.Step(3);
    EXPECT_EQ(t.LocalPosition(), Vector3::Zero());
    world.Start(std::move(routine));
    EXPECT_TRUE(Near(t.LocalPosition(), {6.0f / 60, 0, 0}));
}

TEST(PropertyTweens, TransformTweensWriteStartPlusDistanceTimesTheCurveValue) {
    TweenWorld world;
    Transform& parent = world.NewTransform("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    Transform& local = world.NewTransform("local");
    Transform& global = world.NewTransform("global");
    global.SetParent(&parent);
    // A constant curve takes time out of the check: whatever the elapsed time, the value is 0.25,
    // and the advance made by Start is enough to write it. The local position becomes 1 + 0.25 * 4
    // = 2, 2 - 0.25 * 4 = 1 and an unchanged 3.
    const Curve quarter = Curve::Constant(0.25f);

    world.Start(AnimationHelper::AnimateLocalPosition(1, &local, {1, 2, 3}, {5, -2, 3}, quarter));
    world.Start(AnimationHelper::AnimateLocalScale(1, &local, {1, 1, 1}, {3, 5, 1}, quarter));
    world.Start(AnimationHelper::AnimateGlobalPosition(1, &global, {0, 0, 0}, {4, 8, 0}, quarter));
    EXPECT_TRUE(Near(local.LocalPosition(), {2, 1, 3}));
    EXPECT_TRUE(Near(local.LocalScale(), {1.5f, 2, 1}));
    EXPECT_TRUE(Near(global.Position(), {1, 2, 0}, 1e-4f)) << "a world position under a moved, turned parent";
    // Guards against a tween that writes the local position instead. Under this parent the world
    // point (1, 2, 0) corresponds to the local point (0, 2, -9).
    EXPECT_FALSE(Near(global.LocalPosition(), {1, 2, 0}, 1e-2f));
}

TEST(PropertyTweens, RotationsSlerpWithoutClamping) {
    struct Case {
        float v, expectedDegrees;
    };
    // The full turn is 90 degrees, so 1.5 must give 135 and -0.5 must give -45; a clamping slerp
    // would stop at 90 and 0. The parent's tilt of 30 degrees about x keeps local and world
    // rotation apart, so a tween writing the wrong one is caught.
    for (const Case& c : {Case{0.5f, 45}, Case{1.5f, 135}, Case{-0.5f, -45}}) {
        TweenWorld world;
        Transform& parent = world.NewTransform("parent");
        parent.SetRotation(Quaternion::Euler(30, 0, 0));
        Transform& local = world.NewTransform("local");
        Transform& global = world.NewTransform("global");
        global.SetParent(&parent);
        const Quaternion from = Quaternion::Identity(), to = Quaternion::Euler(0, 90, 0);
        world.Start(AnimationHelper::AnimateLocalRotation(1, &local, from, to, Curve::Constant(c.v)));
        world.Start(AnimationHelper::AnimateGlobalRotation(1, &global, from, to, Curve::Constant(c.v)));
        const Quaternion expected = Quaternion::Euler(0, c.expectedDegrees, 0);
        EXPECT_TRUE(SameRotation(local.LocalRotation(), expected)) << "v " << c.v;
        EXPECT_TRUE(SameRotation(global.Rotation(), expected)) << "v " << c.v;
    }
}

TEST(PropertyTweens, EulerAnglesInterpolateAsPlainDegrees) {
    struct Case {
        Vector3 from, to;
        float v;
        Vector3 expected;
    };
    // In the first case 350 + 0.5 * (10 - 350) = 180, where the shortest arc would pass through 0.
    // In the second, 0 and 360 degrees are the same orientation, so interpolating rotations
    // instead of numbers would not move at all.
    const Case cases[] = {
        {{0, 350, 0}, {0, 10, 0}, 0.5f, {0, 180, 0}},  // the long way round, not through 0
        {{0, 0, 0}, {0, 360, 0}, 0.25f, {0, 90, 0}},   // a full turn passes a quarter turn
        {{0, 0, 0}, {0, 360, 0}, 0.5f, {0, 180, 0}},
        {{10, 0, 20}, {30, 0, 60}, 1.5f, {40, 0, 80}}, // per component, overshooting
    };
    for (const Case& c : cases) {
        TweenWorld world;
        Transform& parent = world.NewTransform("parent");
        parent.SetRotation(Quaternion::Euler(0, 0, 45));
        Transform& local = world.NewTransform("local");
        Transform& global = world.NewTransform("global");
        global.SetParent(&parent);
        world.Start(AnimationHelper::AnimateLocalEulerAngles(1, &local, c.from, c.to, Curve::Constant(c.v)));
        world.Start(AnimationHelper::AnimateGlobalEulerAngles(1, &global, c.from, c.to, Curve::Constant(c.v)));
        // Compared as rotations and not as angle triples, because different Euler angles can
        // describe the same orientation.
        EXPECT_TRUE(SameRotation(local.LocalRotation(), Quaternion::Euler(c.expected))) << "v " << c.v;
        EXPECT_TRUE(SameRotation(global.Rotation(), Quaternion::Euler(c.expected))) << "v " << c.v;
    }
}

TEST(PropertyTweens, RectTweensWriteAnchoredPositionAndSize) {
    TweenWorld world;
    auto& rect = *SceneObject::Create("rect").AddComponent<RectTransform>();
    const Curve quarter = Curve::Constant(0.25f);
    // The x position is -40 + 0.25 * 80 = -20 and the y position 0.25 * 20 = 5. The size goes to
    // 100 + 25 = 125 and 100 - 25 = 75, so one component grows while the other shrinks.
    world.Start(AnimationHelper::AnimateAnchoredPosition(1, &rect, {-40, 0}, {40, 20}, quarter));
    world.Start(AnimationHelper::AnimateSizeDelta(1, &rect, {100, 100}, {200, 0}, quarter));
    EXPECT_TRUE(Near2(rect.AnchoredPosition(), {-20, 5}));
    EXPECT_TRUE(Near2(rect.SizeDelta(), {125, 75}));
}

TEST(PropertyTweens, ColourAndFontSizeTweensWriteTheirProperty) {
    TweenWorld world;
    auto& image = *SceneObject::Create("image").AddComponent<Image>();
    auto& label = *SceneObject::Create("label").AddComponent<TextLabel>();
    Material material;
    const Curve quarter = Curve::Constant(0.25f);
    // Every channel has its own start or distance, so swapped channels show up: green is 0.4 +
    // 0.25 * 0.4 = 0.5, while blue and alpha fall from 1 to 0.75. Alpha is interpolated like the
    // others.
    const Color from{0, 0.4f, 1, 1}, to{1, 0.8f, 0, 0};
    const Color expected{0.25f, 0.5f, 0.75f, 0.75f};
    world.Start(AnimationHelper::AnimateImageColor(1, &image, from, to, quarter));
    world.Start(AnimationHelper::AnimateTextColor(1, &label, from, to, quarter));
    world.Start(AnimationHelper::AnimateFontSize(1, &label, 20, 60, quarter));
    world.Start(AnimationHelper::AnimateMaterialColor(1, &material, "_Color", from, to, quarter));
    // Start and end are reversed here so that the two properties of one material end up different:
    // red is 0.75 in this one and 0.25 in "_Color". A tween that ignored the property name would
    // fail one of the checks.
    world.Start(AnimationHelper::AnimateMaterialColor(1, &material, "_EmissionColor", to, from, quarter));

    for (Color c : {image.GetColor(), label.GetColor(), material.MainColor()}) {
        EXPECT_NEAR(c.r, expected.r, 1e-6f);
        EXPECT_NEAR(c.g, expected.g, 1e-6f);
        EXPECT_NEAR(c.b, expected.b, 1e-6f);
        EXPECT_NEAR(c.a, expected.a, 1e-6f);
    }
    EXPECT_NEAR(material.GetColor("_EmissionColor").r, 0.75f, 1e-6f) << "a named property of its own";
    EXPECT_FLOAT_EQ(label.FontSize(), 30);
}

// Rises to 1.2 half-way and settles back to 1.
Curve Overshoot() { return Curve({{0, 0, 4.8f, 4.8f}, {0.5f, 1.2f, 0, 0}, {1, 1, -0.8f, -0.8f}}); }

// All tweens share a curve that peaks at 1.2, so what separates them is how each treats a value
// above 1. The positions are extrapolated, 10 * 1.2 = 12 and -50 * 1.2 = -60, while colours and
// font size hold at their end value; without that limit the font would reach 22.
TEST(PropertyTweens, OvershootCarriesMotionPastTheEndButNotColourOrSize) {
    TweenWorld world;
    Transform& t = world.NewTransform("t");
    auto& rect = *SceneObject::Create("rect").AddComponent<RectTransform>();
    auto& image = *SceneObject::Create("image").AddComponent<Image>();
    auto& label = *SceneObject::Create("label").AddComponent<TextLabel>();
    Material material;
    world.Start(AnimationHelper::AnimateLocalPosition(1, &t, {0, 0, 0}, {10, 0, 0}, Overshoot()));
    world.Start(AnimationHelper::AnimateAnchoredPosition(1, &rect, {0, 0}, {0, -50}, Overshoot()));
    world.Start(AnimationHelper::AnimateImageColor(1, &image, Color::Black(), Color::White(), Overshoot()));
    world.Start(AnimationHelper::AnimateTextColor(1, &label, Color::Black(), Color::Red(), Overshoot()));
    world.Start(
        AnimationHelper::AnimateMaterialColor(1, &material, "_Tint", Color::Clear(), Color::Blue(), Overshoot()));
    world.Start(AnimationHelper::AnimateFontSize(1, &label, 10, 20, Overshoot()));

    world.Step(29);  // the 30th advance: half-way
    EXPECT_NEAR(t.LocalPosition().x, 12, 1e-4f) << "a fifth of the distance past the end";
    EXPECT_NEAR(rect.AnchoredPosition().y, -60, 1e-4f);
    EXPECT_EQ(image.GetColor(), Color::White());
    EXPECT_EQ(label.GetColor(), Color::Red());
    EXPECT_EQ(material.GetColor("_Tint"), Color::Blue());
    EXPECT_EQ(label.FontSize(), 20);

    // The curve ends at 1, so the position has to come back from 12 and finish on the target
    // value.
    world.StepUntilIdle();
    EXPECT_TRUE(Near(t.LocalPosition(), {10, 0, 0}));
}

// Each case makes a target, starts a tween on it and returns the object to destroy.
using TargetCase = std::function<Object*(TweenWorld&)>;

// The cases cover transforms, a rect, a label and an image, since each kind of tween has to notice
// the loss of its own target. They are functions and not ready-made objects because a target must
// be created inside the world of the loop pass that uses it.
std::vector<std::pair<std::string, TargetCase>> TargetCases() {
    // The return type is spelled out because a lambda would otherwise deduce a plain SceneObject
    // and try to return a copy. The cases capture this helper by value, as they run after
    // TargetCases has returned and a reference to it would dangle.
    auto object = [](const char* name) -> SceneObject& { return SceneObject::Create(name); };
    return {
        {"position", [=](TweenWorld& w) {
             SceneObject& o = object("o");
             w.Start(AnimationHelper::AnimateGlobalPosition(0.2f, &o.GetTransform(), {}, {1, 1, 1}));
             return &o;
         }},
        {"rotation", [=](TweenWorld& w) {
             SceneObject& o = object("o");
             w.Start(AnimationHelper::AnimateLocalRotation(0.2f, &o.GetTransform(), {}, Quaternion::Euler(0, 90, 0)));
             return &o;
         }},
        {"shake", [=](TweenWorld& w) {
             SceneObject& o = object("o");
             w.Start(AnimationHelper::ShakeLocalPosition(0.2f, &o.GetTransform(), {}));
             return &o;
         }},
        {"size", [=](TweenWorld& w) {
             SceneObject& o = object("o");
             // The tween holds the component, but the case returns the object that owns it.
             // Destroying the owner therefore checks that losing the component indirectly is
             // noticed too.
             w.Start(AnimationHelper::AnimateSizeDelta(0.2f, o.AddComponent<RectTransform>(), {}, {9, 9}));
             return &o;
         }},
        {"font", [=](TweenWorld& w) {
             SceneObject& o = object("o");
             w.Start(AnimationHelper::AnimateFontSize(0.2f, o.AddComponent<TextLabel>(), 1, 2));
             return &o;
         }},
        {"image", [=](TweenWorld& w) {
             SceneObject& o = object("o");
             w.Start(AnimationHelper::AnimateImageColor(0.2f, o.AddComponent<Image>(), {}, Color::White()));
             return &o;
         }},
    };
}

// A tween of 0.2 seconds takes about 12 frames. Start and the two steps use up three, so the
// target disappears in mid-tween with several writes still to come. The routine must then run out
// normally instead of writing to the dead target or staying in the world's list.
TEST(PropertyTweens, ADestroyedTargetIsSkippedAndTheTweenStillEnds) {
    for (const auto& [name, startOn] : TargetCases()) {
        TweenWorld world;
        Object* target = startOn(world);
        world.Step(2);
        // Destroyed on the spot, not at the end of a frame, so the very next advance already meets
        // a missing target.
        DestroyImmediate(target);
        EXPECT_LT(world.StepUntilIdle(), 60) << name;
        EXPECT_EQ(world.Running(), 0u) << name;
    }
}

// A material belongs to no scene object, so its end comes from its owner here: the tween gets only
// the raw pointer, and resetting the unique_ptr deletes the material while the routine is still
// running.
TEST(PropertyTweens, ADestroyedMaterialIsSkipped) {
    TweenWorld world;
    auto material = std::make_unique<Material>();
    world.Start(AnimationHelper::AnimateMaterialColor(0.2f, material.get(), "_Color", {}, Color::White()));
    world.Step();
    material.reset();
    EXPECT_LT(world.StepUntilIdle(), 60);
}

} // namespace
