/*
 * Checks the sound and vibration services and the toggle buttons that switch them, with recording
 * backends in place of real devices. Each fixture creates its controller inside a test world, and
 * the tests compare what the backend recorded after a series of calls. The on/off choice is kept
 * in the preferences, which some tests write directly. Rate limits and fades run on game time, so
 * a test steps frames, 60 to the second, to get past them.
 */
#include "modules/commands/CommandHandlerController.h"
#include "modules/feedback/SoundController.h"
#include "modules/feedback/SoundToggle.h"
#include "modules/feedback/VibrationController.h"
#include "modules/feedback/VibrationToggle.h"
#include "platform/data/TextAsset.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Time.h"
#include "platform/haptics/RecordingHaptics.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;
using KorvelModules::GameFeedback::SoundController;
using KorvelModules::GameFeedback::VibrationController;
using testing_support::TestWorld;

namespace {

class Vibration : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the recording haptics are in place when
    // the controller is created.
    Vibration() {
        controller = VibrationController::Create(KorvelModules::CommandHandler::CommandHandlerController::Create());
    }
    TestWorld world;
    RecordingHaptics& haptics = world.RecordHaptics();
    VibrationController* controller = nullptr;
};

TEST_F(Vibration, TheChoiceLivesInThePreferencesAbsentMeansOn) {
    // Only an absent key or exactly 1 means on; any other number, 2 and -1 included, means off.
    const std::pair<std::optional<int>, bool> cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto [stored, enabled] : cases) {
        world.engine.prefs.DeleteKey("IS_VIBRATIONS_ENABLED");
        if (stored) world.engine.prefs.SetInt("IS_VIBRATIONS_ENABLED", *stored);
        // -99 appears only in the failure text, for the case with no stored value.
        EXPECT_EQ(controller->IsVibrationsEnabled(), enabled) << (stored ? *stored : -99);
    }
    world.engine.prefs.SetInt("IS_VIBRATIONS_ENABLED", 7);
    // 7 counts as off, so the toggle switches on and stores a plain 1.
    controller->ToggleVibrations();
    EXPECT_EQ(world.engine.prefs.GetInt("IS_VIBRATIONS_ENABLED"), 1) << "toggling from a strange value switches on";
    controller->ToggleVibrations();
    EXPECT_EQ(world.engine.prefs.GetInt("IS_VIBRATIONS_ENABLED"), 0);
}

TEST_F(Vibration, APulseNeedsAVibratorAndTheChoice) {
    controller->PlayVibration(HapticType::LightImpact);
    controller->SetIsVibrationsEnabled(false);
    controller->PlayVibration(HapticType::HeavyImpact);
    controller->SetIsVibrationsEnabled(true);
    haptics.hasVibrator = false;
    controller->PlayVibration(HapticType::Success);
    // Of the three attempts only the first had both the choice on and a vibrator; the other two
    // leave no pulse behind.
    EXPECT_EQ(haptics.pulses, (std::vector<HapticType>{HapticType::LightImpact}));
}

TEST_F(Vibration, TheRateLimitSharesOneTimeForAllTypesAndCountsRefusedAttempts) {
    controller->PlayVibrationWithTimeConstraint(HapticType::LightImpact, 0.5f);
    EXPECT_TRUE(haptics.pulses.empty()) << "within the first interval after start";
    // 31 frames are about 0.517 s, just over the limit.
    world.Step(31);  // past 0.5 s
    controller->PlayVibrationWithTimeConstraint(HapticType::LightImpact, 0.5f);
    // Refused in the same frame although the type differs, as there is one shared time and not one
    // for each type.
    controller->PlayVibrationWithTimeConstraint(HapticType::Warning, 0.5f);
    EXPECT_EQ(haptics.pulses, (std::vector<HapticType>{HapticType::LightImpact}));
    world.Step(31);
    controller->SetIsVibrationsEnabled(false);
    controller->PlayVibrationWithTimeConstraint(HapticType::Success, 0.5f);  // counts, though nothing is sent
    controller->SetIsVibrationsEnabled(true);
    // Now switched on, yet still refused: the silent attempt in the same frame has already moved
    // the shared time.
    controller->PlayVibrationWithTimeConstraint(HapticType::Success, 0.5f);
    EXPECT_EQ(haptics.pulses.size(), 1u);
    EXPECT_NEAR(controller->latestVibrationTime, Time::TimeSinceStart(), 1e-6);
}

TEST_F(Vibration, TheCommandPlaysAnyTypeByNameOrNumber) {
    // Goes through the shared console, not one made by the test. A type can be given by name or
    // number: 1 arrives as Success, while 12 matches no type and fails.
    EXPECT_TRUE(DeveloperConsole::Instance().Execute("PlayVibration HeavyImpact").ok);
    EXPECT_TRUE(DeveloperConsole::Instance().Execute("PlayVibration 1").ok);
    EXPECT_FALSE(DeveloperConsole::Instance().Execute("PlayVibration 12").ok);
    EXPECT_EQ(haptics.pulses, (std::vector<HapticType>{HapticType::HeavyImpact, HapticType::Success}));
}

class Sound : public ::testing::Test {
protected:
    Sound() {
        for (const char* name : {"pop", "ding", "hum"}) {
            auto clip = std::make_unique<AudioClip>();
            clip->name = name;
            // The raw pointer is taken before the move, which leaves clip empty; from then on the
            // world's resources own it.
            clips.push_back(clip.get());
            world.engine.resources.Add(name, std::move(clip));
        }
        database = std::make_unique<SoundDatabase>();
        controller = SoundController::Create(database.get());
    }
    std::vector<std::string> Played() { return world.RecordedAudio().Played(); }
    TestWorld world;
    std::vector<AudioClip*> clips;
    std::unique_ptr<SoundDatabase> database;
    SoundController* controller = nullptr;
};

TEST_F(Sound, EffectsOverlapOnTheMainSourceAndAreIgnoredWhenOff) {
    controller->PlaySound(clips[0]);
    controller->PlaySound(clips[0]);
    controller->SetIsSoundsEnabled(false);
    controller->PlaySound(clips[1]);
    EXPECT_EQ(Played(), (std::vector<std::string>{"pop", "pop"}));
    EXPECT_EQ(controller->GetSoundDatabase<SoundDatabase>(), database.get());
    // The source sits in the persistent scene as a child of the controller's object, not in the
    // active scene.
    EXPECT_EQ(world.engine.runtime.PersistentScene().Find("MainAudioSource")->Parent(), &controller->GetSceneObject());
}

TEST_F(Sound, RateLimitsArePerClipAndPlainPlaysCount) {
    controller->PlaySoundWithTimeConstraint(clips[0], 0.2f);
    EXPECT_TRUE(Played().empty()) << "a clip never played counts as played at time 0";
    // 13 frames are about 0.217 s, past the 0.2 s limit counted from time 0.
    world.Step(13);
    // This plain play starts the interval for "ding", so the limited attempt two lines below is
    // refused, while "pop" has its own time and passes.
    controller->PlaySound(clips[1]);
    controller->PlaySoundWithTimeConstraint(clips[0], 0.2f);
    controller->PlaySoundWithTimeConstraint(clips[1], 0.2f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"ding", "pop"}));
}

TEST_F(Sound, LoopsFadeInAndOutAndAFreshLoopCancelsAFadeOut) {
    AudioSource* first = controller->PlayLoopingSound(clips[2]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->loop);
    // 0.1 s gives about half volume, so the fade-in takes about 0.2 s and is over after the ten
    // further frames.
    world.Step(6);
    EXPECT_NEAR(first->volume, 0.5f, 0.05f);
    world.Step(10);
    EXPECT_FLOAT_EQ(first->volume, 1);
    controller->StopLoopingSound(first);
    world.Step(6);
    Ref<AudioSource> fading(first);
    // The volume partway through the fade-out. Starting the second loop cancels that fade, so the
    // first must stay at this value and not drop to zero.
    const float reached = first->volume;
    AudioSource* second = controller->PlayLoopingSound(clips[1]);
    world.Step(30);
    ASSERT_TRUE(fading) << "the cancelled fade-out leaves the first loop and its object";
    EXPECT_FLOAT_EQ(first->volume, reached);
    EXPECT_FLOAT_EQ(second->volume, 1);
    controller->StopLoopingSound(second);
    // Taken while the source still exists, so it can report the destruction. The 20 frames (0.33
    // s) are longer than the fade.
    Ref<AudioSource> secondRef(second);
    world.Step(20);
    EXPECT_FALSE(secondRef) << "a finished fade-out destroys the loop";
    controller->SetIsSoundsEnabled(false);
    // Null is the normal answer while sounds are off, so a caller has to expect it.
    EXPECT_EQ(controller->PlayLoopingSound(clips[2]), nullptr);
}

} // namespace

namespace {

// A toggle on a button whose image shows the sprite, as the settings menus place them.
template <class Toggle>
Toggle& MakeToggle(platform::Asset& on, platform::Asset& off) {
    SceneObject& object = SceneObject::Create("Toggle");
    auto* image = object.AddComponent<Image>();
    auto* button = object.AddComponent<Button>();
    button->targetGraphic = image;
    // The fields are filled in only after the component is added, so callers step the world once
    // before they look at the sprite or the visibility.
    auto* toggle = object.AddComponent<Toggle>();
    toggle->toggleButton = button;
    // The two toggle classes name their sprite fields differently. With if constexpr only the
    // matching branch is instantiated, so neither class needs the other's fields.
    if constexpr (std::is_same_v<Toggle, KorvelModules::GameFeedback::SoundToggle>) {
        toggle->soundOn = &on;
        toggle->soundOff = &off;
    } else {
        toggle->vibrationsOn = &on;
        toggle->vibrationsOff = &off;
    }
    return *toggle;
}

TEST(Toggles, ShowTheChoiceFlipItAndHideWithoutTheirService) {
    TestWorld world;
    // Any asset will do as a sprite here, because only its address is compared.
    platform::TextAsset on, off;
    // Made before any sound controller exists, so it has no service to show and must hide.
    auto& hidden = MakeToggle<KorvelModules::GameFeedback::SoundToggle>(on, off);
    world.Step();
    EXPECT_FALSE(hidden.GetSceneObject().ActiveSelf()) << "no sound service yet";

    // A null database is enough, as no clip from it is played here.
    SoundController::Create(nullptr);
    auto& sound = MakeToggle<KorvelModules::GameFeedback::SoundToggle>(on, off);
    world.Step();
    Image* image = sound.GetComponent<Image>();
    EXPECT_EQ(image->GetSprite(), &on);
    sound.Toggle();
    EXPECT_EQ(image->GetSprite(), &off);
    EXPECT_EQ(world.engine.prefs.GetInt("IS_SOUNDS_ENABLED"), 0);

    auto& haptics = world.RecordHaptics();
    // Set before the toggle is made, so that its first step already finds no vibrator.
    haptics.hasVibrator = false;
    VibrationController::Create(nullptr);
    auto& unsupported = MakeToggle<KorvelModules::GameFeedback::VibrationToggle>(on, off);
    world.Step();
    EXPECT_FALSE(unsupported.GetSceneObject().ActiveSelf()) << "a device without a vibrator hides it";
    haptics.hasVibrator = true;
    // Written to the preferences before the toggle exists, so the first sprite must come from the
    // stored choice and not from a press.
    world.engine.prefs.SetInt("IS_VIBRATIONS_ENABLED", 0);
    auto& vibration = MakeToggle<KorvelModules::GameFeedback::VibrationToggle>(on, off);
    world.Step();
    EXPECT_EQ(vibration.GetComponent<Image>()->GetSprite(), &off);
}

} // namespace
