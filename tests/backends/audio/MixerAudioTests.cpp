/*
 * Exercises the mixer audio backend through SDL's dummy driver, so no sound hardware is needed.
 * The fixture chooses the driver by environment variable before each test opens the backend, and
 * captures the log. The tests play generated tones, then check voice ids, playing state and the
 * exact number of log lines.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/mixer/MixerAudio.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace platform;

namespace {

// A clip long enough that it is still playing when the test looks, on a slow machine too.
std::unique_ptr<AudioClip> Tone(const std::string& name, int channels, int rate, double seconds) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = name;
    clip->channels = channels;
    clip->sampleRate = rate;
    const size_t frames = static_cast<size_t>(seconds * rate);
    for (size_t i = 0; i < frames * static_cast<size_t>(channels); ++i) {
        // Integer division gives all samples of one frame the same value: in stereo, samples 6 and
        // 7 both belong to frame 3. The peak of 8000 fits well within 16 bits.
        clip->samples.push_back(static_cast<int16_t>(8000 * std::sin(static_cast<double>(i / channels) * 0.05)));
    }
    return clip;
}

class MixerAudioTest : public ::testing::Test {
protected:
    // The variable has to be set before OpenMixerAudio runs, and TearDown removes it so that the
    // choice does not leak into later tests.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    testing_support::LogCapture log;
};

TEST_F(MixerAudioTest, OpensOnTheDummyDriverAndPlaysStopsAndChangesVolume) {
    std::unique_ptr<AudioBackend> audio = OpenMixerAudio();
    // The cast proves that the real mixer opened and not some other AudioBackend; the remaining
    // checks would mean little without it, so the test stops here on failure.
    ASSERT_NE(dynamic_cast<MixerAudio*>(audio.get()), nullptr) << log.All();
    EXPECT_TRUE(log.lines.empty()) << log.All();
    auto mono = Tone("Mono", 1, 22050, 5.0), stereo = Tone("Stereo", 2, 44100, 5.0);
    const VoiceId first = audio->Play({*mono, 0.5f, false, false});
    const VoiceId second = audio->Play({*stereo, 1.0f, true, false});
    ASSERT_NE(first, 0u) << log.All();
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio->IsPlaying(first));
    audio->SetVolume(second, 0.1f);
    audio->Advance(1, 0.0);
    EXPECT_TRUE(audio->IsPlaying(second));
    audio->Stop(first);
    EXPECT_FALSE(audio->IsPlaying(first));
    EXPECT_TRUE(audio->IsPlaying(second));
    EXPECT_TRUE(log.lines.empty()) << log.All();
}

TEST_F(MixerAudioTest, OverlappingOneShotsGetChannelsBeyondTheFirstThirtyTwo) {
    std::unique_ptr<AudioBackend> audio = OpenMixerAudio();
    auto clip = Tone("Coin", 1, 8000, 5.0);
    std::vector<VoiceId> voices;
    // Each clip lasts five seconds, so the first should still be playing when the fortieth starts.
    // A voice that was refused or cut off to make room would bring the count below 40.
    for (int i = 0; i < 40; ++i) voices.push_back(audio->Play({*clip, 0.2f, false, true}));
    int playing = 0;
    for (VoiceId voice : voices) playing += audio->IsPlaying(voice);
    EXPECT_EQ(playing, 40) << log.All();
}

TEST_F(MixerAudioTest, AClipTheDeviceCannotTakeIsRefusedWithOneLine) {
    std::unique_ptr<AudioBackend> audio = OpenMixerAudio();
    auto odd = Tone("Odd", 1, 8000, 1.0);
    // The clip is built as valid mono and only then relabelled, so the channel count is what makes
    // it unacceptable.
    odd->channels = 9;  // SDL converts up to 8 channels
    EXPECT_EQ(audio->Play({*odd, 1, false, false}), 0u);
    // The second attempt must fail as well but add no line, which shows that the warning is not
    // repeated for the same clip.
    EXPECT_EQ(audio->Play({*odd, 1, false, false}), 0u);
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_NE(log.lines[0].second.find("\"Odd\""), std::string::npos);
}

TEST_F(MixerAudioTest, WithNoUsableDeviceItFallsBackToTheDummyDriverAfterOneLine) {
    // This replaces the fixture's dummy choice with a name SDL does not know, so the first attempt
    // to open must fail.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::unique_ptr<AudioBackend> audio = OpenMixerAudio();
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_NE(log.lines[0].second.find("dummy"), std::string::npos) << log.All();
    auto clip = Tone("Beep", 1, 44100, 5.0);
    EXPECT_TRUE(audio->IsPlaying(audio->Play({*clip, 1, false, false})));
    // The backend is closed before the second opening, and the log is cleared so that the next
    // count covers that opening alone. Had the fallback left the dummy driver selected, reopening
    // would succeed silently; one new line shows that the unusable name is in force again.
    audio.reset();
    log.lines.clear();
    std::unique_ptr<AudioBackend> again = OpenMixerAudio();
    EXPECT_EQ(log.lines.size(), 1u) << "closing gives SDL its driver choice back: " << log.All();
}

} // namespace
