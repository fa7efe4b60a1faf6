/*
 * Feeds bytes built by MakeWav to DecodeWav, and files in a temporary folder to LoadWav and the
 * engine's resource loader, checking the clips that come out and the reason given when none does.
 * Shape() gives a consistent starting WavShape, which the tables of rows then vary. DecodeWav
 * reports through an error string, which LoadWav turns into one log line led by the file's path.
 * The engine tests load clips by name and set the audio backend before the first load, because the
 * backend decides whether samples are kept.
 */
#include "platform/audio/WavBytes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudio.h"
#include "platform/audio/WavLoader.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;
using audio_tests::MakeWav;
using audio_tests::Pcm16;
using audio_tests::WavShape;

namespace {

// Leaves the format tag at 1 and blockAlign at -1, so the header agrees with the given channels
// and bits unless a test changes it afterwards.
WavShape Shape(uint16_t channels, uint32_t rate, uint16_t bits, std::vector<uint8_t> data) {
    WavShape shape;
    shape.channels = channels;
    shape.sampleRate = rate;
    shape.bitsPerSample = bits;
    shape.data = std::move(data);
    return shape;
}

TEST(WavLoader, DecodesPcmOf8And16BitsMonoAndStereoAtAnyRate) {
    struct Row {
        const char* what;
        WavShape shape;
        int channels, rate;
        std::vector<int16_t> samples;
    };
    WavShape withList = Shape(1, 8000, 16, Pcm16({5, -5}));
    withList.chunkBeforeFmt = "odd";  // an odd-sized chunk is padded to an even size
    WavShape longFmt = Shape(2, 48000, 16, Pcm16({1, 2}));
    // Two bytes more than the usual 16-byte body, so the data chunk is found only if the decoder
    // moves on by the declared length.
    longFmt.fmtLength = 18;
    // 8-bit samples are stored with 128 as silence and widen as (b - 128) * 256: 0 gives -32768,
    // 128 gives 0 and 255 gives 32512. In the partial-frame row a stereo 16-bit frame takes 4
    // bytes, so 6 bytes hold one frame and the lone third sample, 3, is left out.
    const std::vector<Row> rows{
        {"mono 16-bit", Shape(1, 8000, 16, Pcm16({0, 32767, -32768, 1})), 1, 8000, {0, 32767, -32768, 1}},
        {"stereo 16-bit", Shape(2, 44100, 16, Pcm16({100, -100, 200, -200})), 2, 44100, {100, -100, 200, -200}},
        {"mono 8-bit is unsigned", Shape(1, 11025, 8, {0, 128, 255}), 1, 11025, {-32768, 0, 32512}},
        {"stereo 8-bit", Shape(2, 22050, 8, {128, 0, 255, 128}), 2, 22050, {0, -32768, 32512, 0}},
        {"odd rate", Shape(1, 12345, 16, Pcm16({7})), 1, 12345, {7}},
        {"a partial last frame is dropped", Shape(2, 8000, 16, {1, 0, 2, 0, 3, 0}), 2, 8000, {1, 2}},
        {"chunks before fmt are skipped", withList, 1, 8000, {5, -5}},
        {"fmt with an extension", longFmt, 2, 48000, {1, 2}},
    };
    for (const Row& row : rows) {
        std::string error;
        std::unique_ptr<AudioClip> clip = DecodeWav(MakeWav(row.shape), error);
        // An ASSERT because the lines below dereference clip; a row that fails here also ends the
        // loop, so later rows are not tried.
        ASSERT_TRUE(clip) << row.what << ": " << error;
        EXPECT_EQ(clip->channels, row.channels) << row.what;
        EXPECT_EQ(clip->sampleRate, row.rate) << row.what;
        EXPECT_EQ(clip->samples, row.samples) << row.what;
    }
}

TEST(WavLoader, LengthIsFramesOverTheSampleRate) {
    std::string error;
    // 2000 interleaved samples over 2 channels are 1000 frames, and 1000 / 4000 Hz is 0.25 s.
    // Dividing samples by the rate without the channels would give 0.5 s.
    auto clip = DecodeWav(MakeWav(Shape(2, 4000, 16, Pcm16(std::vector<int16_t>(2 * 1000, 0)))), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->FrameCount(), 1000u);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.25);
}

TEST(WavLoader, RefusesEverythingElseWithAReason) {
    struct Row {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Applies one change to a valid mono 16-bit file with three samples, that is 6 bytes of data,
    // so the refusal can be traced to that change. The parameter is auto so that each row can pass
    // its own lambda.
    auto bent = [](auto change) {
        WavShape shape = Shape(1, 8000, 16, Pcm16({1, 2, 3}));
        change(shape);
        return MakeWav(shape);
    };
    std::vector<uint8_t> rifx = bent([](WavShape&) {});
    // Byte 3 is the last letter of the "RIFF" tag, which turns it into "RIFX".
    rifx[3] = 'X';
    std::vector<uint8_t> cut = bent([](WavShape&) {});
    // The data chunk still declares 6 bytes, but only 3 of them remain.
    cut.erase(cut.end() - 3, cut.end());
    // Each reason is a fragment to be found in the message, not the whole of it. The float row
    // also changes the bit depth, yet the format is what must be named. A block size of 3
    // contradicts the 2 bytes that one mono 16-bit frame takes, and dataLengthExtra makes the
    // header declare 106 bytes where 6 follow.
    const std::vector<Row> rows{
        {"empty", {}, "not a RIFF/WAVE file"},
        {"big-endian RIFX", rifx, "not a RIFF/WAVE file"},
        {"float samples", bent([](WavShape& s) { s.formatTag = 3; s.bitsPerSample = 32; }), "format 3 is not uncompressed PCM"},
        {"extensible", bent([](WavShape& s) { s.formatTag = 0xFFFE; }), "format 65534"},
        {"24-bit", bent([](WavShape& s) { s.bitsPerSample = 24; }), "24-bit samples"},
        {"six channels", bent([](WavShape& s) { s.channels = 6; }), "6 channels"},
        {"no channels", bent([](WavShape& s) { s.channels = 0; }), "0 channels"},
        {"zero rate", bent([](WavShape& s) { s.sampleRate = 0; }), "sample rate of 0 Hz"},
        {"block size", bent([](WavShape& s) { s.blockAlign = 3; }), "block size"},
        {"short fmt", bent([](WavShape& s) { s.fmtLength = 14; }), "too short"},
        {"no fmt", bent([](WavShape& s) { s.withFmt = false; }), "no \"fmt \" chunk"},
        {"no data", bent([](WavShape& s) { s.withData = false; }), "no \"data\" chunk"},
        {"truncated", cut, "past the end"},
        {"declared longer than the file", bent([](WavShape& s) { s.dataLengthExtra = 100; }), "past the end"},
        {"no samples", bent([](WavShape& s) { s.data = {}; }), "no samples"},
    };
    for (const Row& row : rows) {
        std::string error;
        // EXPECT rather than ASSERT, so one row that is wrongly accepted does not hide the results
        // of the others.
        EXPECT_EQ(DecodeWav(row.bytes, error), nullptr) << row.what;
        EXPECT_NE(error.find(row.reason), std::string::npos) << row.what << " gave: " << error;
    }
}

TEST(WavLoader, AFileThatCannotBeUsedGivesOneLineNamingItAndNoClip) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    // After the 12-byte RIFF/WAVE header only four bytes are left, too few for a chunk's 8-byte id
    // and length, so the search ends without a "fmt " chunk. The dots stand in the RIFF size
    // field, and their odd value is not what gets reported.
    dir.Write("bad.wav", "RIFF....WAVEjunk");
    EXPECT_EQ(LoadWav(dir.File("bad.wav"), "bad"), nullptr);
    EXPECT_EQ(LoadWav(dir.File("absent.wav"), "absent"), nullptr);
    // Has to hold before lines[0] and lines[1] are read; it also proves that each failure logs
    // exactly one line.
    ASSERT_EQ(log.lines.size(), 2u) << log.All();
    EXPECT_EQ(log.lines[0].second, dir.File("bad.wav") + ": no \"fmt \" chunk; no clip");
    EXPECT_EQ(log.lines[1].second, dir.File("absent.wav") + ": cannot read the file; no clip");
}

// A backend that plays nothing yet asks for samples, as a device would.
struct SampleTakingAudio final : SilentAudio {
    // Answering true is what makes the engine keep decoded samples, which the test below counts.
    bool PlaysSamples() const override { return true; }
};

TEST(WavLoader, TheEngineLoadsClipsFromTheAudioFolderByName) {
    testing_support::TempDir data;
    data.Write("scenes/build.json", R"({"scenes": []})");
    data.Write("audio/Beep.wav", audio_tests::AsText(MakeWav(Shape(1, 8000, 16, Pcm16({1, 2, 3, 4})))));
    data.Write("audio/Broken.wav", "not a wav");
    testing_support::LogCapture log;
    testing_support::TestWorld world(data.Path());
    // Set before the first Load, since a clip is loaded once and then shared: a later change of
    // backend would come too late for "Beep".
    world.engine.SetAudio(std::make_unique<SampleTakingAudio>());
    auto* clip = world.engine.resources.Load<AudioClip>("Beep");
    ASSERT_TRUE(clip) << log.All();
    EXPECT_EQ(clip->name, "Beep");
    EXPECT_EQ(clip->samples.size(), 4u);
    // Compares pointers, so a second decode into an equal clip would fail here.
    EXPECT_EQ(world.engine.resources.Load<AudioClip>("Beep"), clip) << "loaded once and shared";
    EXPECT_EQ(world.engine.resources.Load<AudioClip>("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(data.File("audio/Broken.wav") + ": not a RIFF/WAVE file; no clip")) << log.All();
}

// Headless, nothing is heard: a clip keeps its length, for voices that end by the clock, and no
// copy of its sound.
TEST(WavLoader, OnABackendThatPlaysNothingAClipHasItsLengthButNoSamples) {
    testing_support::TempDir data;
    data.Write("scenes/build.json", R"({"scenes": []})");
    data.Write("audio/Hum.wav", audio_tests::AsText(MakeWav(Shape(2, 4000, 16, Pcm16(std::vector<int16_t>(2 * 1000, 9))))));
    testing_support::TestWorld world(data.Path());
    // Replaces the world's recorder before anything is loaded, leaving the engine with no device
    // that asks for samples.
    world.engine.SetAudio(nullptr);
    auto* clip = world.engine.resources.Load<AudioClip>("Hum");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->samples.empty());
    EXPECT_EQ(clip->channels, 2);
    // With samples empty, the frame count cannot come from their number, so the clip has to carry
    // it separately: 2000 stored samples over 2 channels are 1000 frames.
    EXPECT_EQ(clip->FrameCount(), 1000u);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.25);
    std::string error;
    // One byte cannot hold a 16-bit sample, so the file must be refused even when only its length
    // is wanted.
    EXPECT_EQ(DecodeWav(MakeWav(Shape(1, 8000, 16, {1})), error, WavContent::LengthOnly), nullptr) << "still checked whole";
}

} // namespace
