#pragma once
// Builds WAV files in memory for tests: a RIFF header, a "fmt " chunk and a "data" chunk, each of
// which a test may bend or leave out.
#include <cstdint>
#include <string>
#include <vector>

namespace audio_tests {

struct WavShape {
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t sampleRate = 8000;
    uint16_t bitsPerSample = 16;
    int blockAlign = -1;                 // -1: channels × bytes per sample
    int fmtLength = 16;                  // bytes of the fmt chunk body
    std::vector<uint8_t> data;           // sample bytes as stored
    bool withFmt = true, withData = true;
    std::string chunkBeforeFmt;          // body of an extra "LIST" chunk placed first, if not empty
    int dataLengthExtra = 0;             // added to the data chunk's declared length (truncation)
};

std::vector<uint8_t> MakeWav(const WavShape& shape);
std::vector<uint8_t> Pcm16(const std::vector<int16_t>& samples);  // little-endian bytes
std::string AsText(const std::vector<uint8_t>& bytes);

} // namespace audio_tests
