/*
 * Drives AudioSource components against a RecordingAudio backend and compares the records it
 * leaves, so playback is checked as text without a sound device. The fixture supplies a world, two
 * silent clips and one scene object; its tests configure a source, call it, step the world's clock
 * where time matters, and then read the journal. Voices end by stepped frames, so the number of
 * steps before a call is part of what is expected. The two plain tests at the end build their own
 * worlds, one from scene files on disk and one to see which engine AudioOutput::Current() answers
 * for.
 */
#include "platform/audio/WavBytes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Runtime.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;
using Kind = AudioRecord::Kind;

namespace {

// Builds a silent clip whose length comes only from its sample count: 2.0 s at the default rate of
// 1000 gives 2000 zero samples. The cast drops any fraction of a sample, and the channel count
// keeps AudioClip's default.
std::unique_ptr<AudioClip> Clip(const std::string& name, double seconds, int rate = 1000) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    clip->samples.assign(static_cast<size_t>(seconds * rate), 0);
    return clip;
}

// "kind clip volume loop" for each record, for readable comparisons.
std::vector<std::string> Journal(const RecordingAudio& audio) {
    // Indexed by the numeric value of AudioRecord::Kind, so the order must follow the enum, and a
    // kind added there needs a name here or the lookup reads past the array.
    static const char* const kinds[] = {"play", "one-shot", "stop", "volume"};
    std::vector<std::string> lines;
    for (const AudioRecord& r : audio.Records()) {
        char volume[16];
        // Two decimals hide float rounding, so a product such as 0.8f * 0.5f compares as "0.40".
        std::snprintf(volume, sizeof volume, "%.2f", r.volume);
        lines.push_back(std::string(kinds[static_cast<int>(r.kind)]) + " " + r.clip + " " + volume + (r.loop ? " loop" : ""));
    }
    return lines;
}

// Member order matters: the log capture is in place before the world is built, audio refers into
// that world, and object is created after it. The clips belong to the fixture; sources are only
// handed pointers to them.
class AudioSourceTest : public ::testing::Test {
protected:
    // Each call adds another AudioSource to the same "speaker" object. The fields are set after
    // AddComponent, and playOnAwake is left at its default, so the tests start playback
    // themselves.
    AudioSource& Source(AudioClip* clip, float volume = 1, bool loop = false) {
        auto* source = object.AddComponent<AudioSource>();
        source->clip = clip;
        source->volume = volume;
        source->loop = loop;
        return *source;
    }
    testing_support::LogCapture log;
    testing_support::TestWorld world;
    RecordingAudio& audio = world.RecordedAudio();
    std::unique_ptr<AudioClip> music = Clip("Music", 2.0), coin = Clip("Coin", 0.21);
    SceneObject& object = SceneObject::Create("speaker");
};

TEST_F(AudioSourceTest, PlayOneShotAndStopAreRecordedWithClipVolumeAndLoop) {
    AudioSource& source = Source(music.get(), 0.8f, true);
    world.Step(1);
    source.Play();
    source.PlayOneShot(coin.get(), 0.5f);
    // The source's volume times the scale is clamped, not the scale alone: 0.8 * 4.0 = 3.2 is
    // recorded as 1.00, where clamping 4.0 first would have given 0.80. The call above gives 0.8 *
    // 0.5 = 0.40.
    source.PlayOneShot(coin.get(), 4.0f);
    source.Play();  // restarts its own voice
    source.Stop();
    // The second Play() shows up as a stop followed by a play, because a source has one voice of
    // its own; the one-shots between them add no stop.
    ASSERT_EQ(Journal(audio), (std::vector<std::string>{"play Music 0.80 loop", "one-shot Coin 0.40", "one-shot Coin 1.00",
                                                        "stop Music 0.80 loop", "play Music 0.80 loop", "stop Music 0.80 loop"}));
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"Music", "Coin", "Coin", "Music"}));
    EXPECT_FALSE(source.IsPlaying());
    // Record 1 is the first one-shot. No step has run since it started, so its 0.21 s cannot have
    // elapsed and only a stop could have ended it.
    EXPECT_TRUE(audio.IsPlaying(audio.Records()[1].voice)) << "Stop leaves the one-shots playing";
    EXPECT_EQ(audio.Records()[0].frame, 1u);
}

TEST_F(AudioSourceTest, StopOneShotsCutsTheOneShotsStillSoundingAndLeavesTheOwnVoice) {
    AudioSource& source = Source(music.get(), 1, true);
    world.Step(1);
    source.Play();
    source.PlayOneShot(coin.get());
    // Twenty steps of 1/60 s make 0.333 s, longer than the coin's 0.21 s but well short of the
    // music's 2 s.
    world.Step(20);  // the first coin has ended
    source.PlayOneShot(coin.get());
    source.PlayOneShot(coin.get());
    source.StopOneShots();
    // Three coins were started but only two stops appear, since the one that ended by itself is
    // not stopped again.
    EXPECT_EQ(Journal(audio), (std::vector<std::string>{"play Music 1.00 loop", "one-shot Coin 1.00", "one-shot Coin 1.00",
                                                        "one-shot Coin 1.00", "stop Coin 1.00", "stop Coin 1.00"}));
    EXPECT_TRUE(source.IsPlaying());
    source.StopOneShots();
    EXPECT_EQ(Journal(audio).size(), 6u) << "nothing left to cut";
}

TEST_F(AudioSourceTest, SetVolumeChangesThePlayingVoiceAndIsClamped) {
    AudioSource& source = Source(music.get());
    // With nothing playing, SetVolume only stores the value; the 0.50 in the later play record
    // shows that Play() picks it up.
    source.SetVolume(0.5f);
    EXPECT_TRUE(audio.Records().empty()) << "no voice yet";
    source.Play();
    source.SetVolume(0.25f);
    source.SetVolume(3.0f);
    EXPECT_EQ(Journal(audio), (std::vector<std::string>{"play Music 0.50", "volume Music 0.25", "volume Music 1.00"}));
    // The field holds the clamped value too, so a later Play() would not start from 3.0.
    EXPECT_EQ(source.volume, 1.0f);
}

TEST_F(AudioSourceTest, AVoiceEndsAfterItsClipsLengthAndALoopDoesNot) {
    AudioSource& once = Source(coin.get());
    AudioSource& looped = *SceneObject::Create("loop").AddComponent<AudioSource>();
    looped.clip = coin.get();
    looped.loop = true;
    world.Step(1);  // t = 1/60 s
    once.Play();
    looped.Play();
    std::vector<uint64_t> playing;
    // Counting starts at 2 because one step ran before Play(), which keeps frame equal to the
    // engine's frameCount after each step. Running to 20 reaches 0.333 s, past one full length of
    // the coin, so the looped source has had to wrap round.
    for (int frame = 2; frame <= 20; ++frame) {
        world.Step(1);
        if (once.IsPlaying()) playing.push_back(world.engine.runtime.frameCount);
    }
    // 0.21 s from 1/60 s ends at 0.2267 s: frame 13 (0.2167 s) still plays, frame 14 (0.2333 s) does not.
    EXPECT_EQ(playing, (std::vector<uint64_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_TRUE(looped.IsPlaying());
    once.Stop();
    // The two records are the two plays: neither the natural end of a voice nor the Stop() after
    // it adds one.
    EXPECT_EQ(Journal(audio).size(), 2u) << "stopping a voice that ended records nothing";
}

TEST_F(AudioSourceTest, DestroyingOrDisablingTheSourceStopsItsVoiceButNotItsOneShots) {
    AudioSource& source = Source(music.get());
    SceneObject& other = SceneObject::Create("other");
    AudioSource& hidden = *other.AddComponent<AudioSource>();
    hidden.clip = music.get();
    world.Step(1);
    source.Play();
    source.PlayOneShot(coin.get());
    hidden.Play();
    // Hiding comes before the Destroy() request, and the step after both lets the destruction
    // finish, so the two stops arrive in that order.
    other.SetActive(false);
    Destroy(&object);
    world.Step(1);
    ASSERT_EQ(Journal(audio), (std::vector<std::string>{"play Music 1.00", "one-shot Coin 1.00", "play Music 1.00",
                                                        "stop Music 1.00", "stop Music 1.00"}));
    // Both stop lines read "stop Music 1.00", so only the voice ids tell which source each belongs
    // to: record 2 is the hidden source's play and record 0 the destroyed one's.
    EXPECT_EQ(audio.Records()[3].voice, audio.Records()[2].voice) << "hiding stops first";
    EXPECT_EQ(audio.Records()[4].voice, audio.Records()[0].voice);
    EXPECT_TRUE(audio.IsPlaying(audio.Records()[1].voice));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSourceIsEnabled) {
    SceneObject& hidden = SceneObject::Create("hidden");
    // The object is made inactive before the component is added, so clip and playOnAwake are
    // already set when the source is first enabled.
    hidden.SetActive(false);
    auto* source = hidden.AddComponent<AudioSource>();
    source->clip = coin.get();
    source->playOnAwake = true;
    world.Step(1);
    EXPECT_TRUE(audio.Records().empty());
    hidden.SetActive(true);
    // No step runs after SetActive(true), so playback has to start within that call.
    EXPECT_EQ(audio.Played(), std::vector<std::string>{"Coin"});
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayingWithNoClipWarnsAndPlaysNothing) {
    AudioSource& source = Source(nullptr);
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(audio.Records().empty());
    // One warning comes from Play() and one from PlayOneShot(nullptr); only the text of the first
    // is checked below.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << log.All();
    EXPECT_TRUE(log.Contains("AudioSource on \"speaker\": Play() with no clip"));
}

TEST(AudioSourceScene, FieldsComeFromSceneDataAndClipsFromTheAudioFolder) {
    testing_support::TempDir data;
    data.Write("scenes/build.json", R"({"scenes": ["Room"]})");
    data.Write("scenes/Room.json", R"({"objects": [{"name": "Radio", "components": [
        {"type": "AudioSource", "clip": "@Tune", "volume": 0.5, "loop": true, "playOnAwake": true}]}]})");
    // The shape keeps its defaults of mono, 16-bit and 8000 Hz, so 800 samples last 0.1 s. The
    // file name without its extension is what "@Tune" in the scene refers to.
    audio_tests::WavShape tune;
    tune.data = audio_tests::Pcm16(std::vector<int16_t>(800, 0));
    data.Write("audio/Tune.wav", audio_tests::AsText(audio_tests::MakeWav(tune)));
    testing_support::LogCapture log;
    testing_support::TestWorld world(data.Path());
    ASSERT_TRUE(world.engine.StartScene("Room")) << log.All();
    world.Step(1);
    // This one line proves four fields at once: the clip was found, volume and loop were read, and
    // playOnAwake started it without any call to Play().
    ASSERT_EQ(Journal(world.RecordedAudio()), std::vector<std::string>{"play Tune 0.50 loop"}) << log.All();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.All();
}

TEST(AudioOutputCurrent, FollowsTheNewestEngineAndFallsBackToSilence) {
    // Declared outside both scopes so that the clip outlives the worlds that play it.
    auto clip = Clip("Ping", 1.0);
    {
        testing_support::TestWorld outer;
        {
            testing_support::TestWorld inner;
            AudioOutput::Current().Play({*clip, 1, false, false});
            EXPECT_EQ(inner.RecordedAudio().Played().size(), 1u);
        }
        // With the inner world gone, Current() has to return to the outer engine, whose recorder
        // has heard nothing until now: its count is 1, not 2.
        AudioOutput::Current().Play({*clip, 1, false, false});
        EXPECT_EQ(outer.RecordedAudio().Played().size(), 1u);
    }
    // No engine is left, yet Current() still returns a usable output that hands out a nonzero
    // voice id, so callers need no null check.
    const VoiceId voice = AudioOutput::Current().Play({*clip, 1, false, false});
    EXPECT_NE(voice, 0u);
    EXPECT_EQ(dynamic_cast<RecordingAudio*>(&AudioOutput::Current()), nullptr);
}

} // namespace
