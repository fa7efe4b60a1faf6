// A whole round in a window, heard through SDL's disk audio driver, which writes what the device
// plays to a file (signed 16-bit stereo at the device's 22050 Hz, in real time) instead of a sound card. The
// bot plays the round at a fixed step; the recording must carry the music and the round's moments
// standing out above it, or, with the player's sounds off, nothing but silence.
#include "backends/render/GameRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int FRAMES_PER_SECOND = 22050;
constexpr int WINDOW = FRAMES_PER_SECOND / 10;  // levels are read in tenths of a second
constexpr int EFFECT_LEVEL = 12000;             // well above the music's peaks (about 7000)

struct Recording {
    testing_support::GameRun run;
    std::vector<int> peaks;  // the loudest sample of each tenth of a second, left channel
};

std::vector<int> PeaksOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<int16_t> samples(bytes.size() / 2);
    std::copy(bytes.begin(), bytes.begin() + static_cast<long>(samples.size() * 2), reinterpret_cast<char*>(samples.data()));
    std::vector<int> peaks;
    for (size_t start = 0; start + 2 * WINDOW <= samples.size(); start += 2 * WINDOW) {
        int peak = 0;
        for (size_t i = start; i < start + 2 * WINDOW; i += 2) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        peaks.push_back(peak);
    }
    return peaks;
}

Recording PlayRound(bool soundsOn) {
    testing_support::TempDir folder;
    if (!soundsOn) folder.Write("prefs.json", R"({"IS_SOUNDS_ENABLED": 0})");
    const std::string file = folder.File("heard.raw");
    Recording recording;
    recording.run = testing_support::RunGame("--assets " LIFESPAN_GAME_DATA " --fixed-step --autoplay 1 --size 270x480 --data-dir " + folder.Path(),
                                             "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + file);
    recording.peaks = PeaksOf(file);
    return recording;
}

// Runs of tenths above the effect level: each is one moment (or two close together).
int Bursts(const std::vector<int>& peaks) {
    int bursts = 0;
    for (size_t i = 0; i < peaks.size(); ++i) bursts += peaks[i] > EFFECT_LEVEL && (i == 0 || peaks[i - 1] <= EFFECT_LEVEL);
    return bursts;
}

TEST(DiskAudioRound, TheRoundsMomentsStandOutAboveTheMusic) {
    const Recording heard = PlayRound(true);
    ASSERT_EQ(heard.run.status, 0) << heard.run.output;
    ASSERT_NE(heard.run.output.find("autoplay: 1 rounds"), std::string::npos) << heard.run.output;
    ASSERT_GT(heard.peaks.size(), 50u) << "at least five seconds were heard";
    const long quiet = std::count(heard.peaks.begin(), heard.peaks.end(), 0);
    EXPECT_LT(quiet, static_cast<long>(heard.peaks.size()) / 5) << "the music plays under the start screen and the flight";
    // The start press, ready, go, the launch with its grade, the ground or the carriage, the reward.
    EXPECT_GE(Bursts(heard.peaks), 5);
}

TEST(DiskAudioRound, WithSoundsOffTheRoundIsSilent) {
    const Recording heard = PlayRound(false);
    ASSERT_EQ(heard.run.status, 0) << heard.run.output;
    ASSERT_NE(heard.run.output.find("autoplay: 1 rounds"), std::string::npos) << heard.run.output;
    ASSERT_GT(heard.peaks.size(), 50u);
    EXPECT_EQ(*std::max_element(heard.peaks.begin(), heard.peaks.end()), 0);
}

} // namespace
