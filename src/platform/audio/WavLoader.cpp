/*
 * Checks the bytes of a WAV file and turns them into a clip. DecodeWav tests the file header, then
 * ReadChunks finds the format and the sample bytes, with ReadFormat vetting the former; these two
 * return an error text that is empty on success. The sample bytes stay a view into the caller's
 * buffer until they are converted into the clip.
 */
#include "platform/audio/WavLoader.h"

#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"

#include <cstring>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr uint16_t FORMAT_PCM = 1;

struct WavFormat {
    uint16_t formatTag = 0, channels = 0, blockAlign = 0, bitsPerSample = 0;
    uint32_t sampleRate = 0;
};

// Little-endian on any host. There is no bounds check, so callers make sure that at + 1 is inside
// the span.
uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
uint32_t U32(std::span<const uint8_t> b, size_t at) { return U16(b, at) | (static_cast<uint32_t>(U16(b, at + 2)) << 16); }
bool IsTag(std::span<const uint8_t> b, size_t at, const char* tag) { return std::memcmp(b.data() + at, tag, 4) == 0; }

std::string ReadFormat(std::span<const uint8_t> body, WavFormat& format) {
    if (body.size() < 16) return "the \"fmt \" chunk is too short";
    // The values follow the member order of WavFormat, not the file's order, so the sample rate at
    // offset 4 comes last. Bytes 8 to 11 are not read.
    format = {U16(body, 0), U16(body, 2), U16(body, 12), U16(body, 14), U32(body, 4)};
    if (format.formatTag != FORMAT_PCM) return "format " + std::to_string(format.formatTag) + " is not uncompressed PCM";
    if (format.channels != 1 && format.channels != 2) return std::to_string(format.channels) + " channels (only mono or stereo)";
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return std::to_string(format.bitsPerSample) + "-bit samples (only 8 or 16)";
    if (format.sampleRate == 0 || format.sampleRate > 1'000'000) return "a sample rate of " + std::to_string(format.sampleRate) + " Hz";
    // Stereo 16-bit needs 2 * 16 / 8 = 4 bytes a frame. Passing this also proves blockAlign is not
    // 0, which the later divisions by it rely on.
    if (format.blockAlign != format.channels * format.bitsPerSample / 8) return "a block size that does not match its channels and bits";
    return {};
}

// Walks the chunks after the RIFF header; fills the format and the sample bytes.
std::string ReadChunks(std::span<const uint8_t> bytes, std::optional<WavFormat>& format, std::optional<std::span<const uint8_t>>& data) {
    size_t at = 12;
    // Fewer than 8 bytes left cannot hold a chunk header and are ignored.
    while (at + 8 <= bytes.size()) {
        const uint32_t length = U32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the file, so the subtraction cannot wrap; adding
        // length to body instead could overflow where size_t has 32 bits.
        if (length > bytes.size() - body) return "a chunk runs past the end of the file (truncated?)";
        if (IsTag(bytes, at, "fmt ")) {
            WavFormat read;
            if (std::string error = ReadFormat(bytes.subspan(body, length), read); !error.empty()) return error;
            format = read;
        } else if (IsTag(bytes, at, "data")) {
            data = bytes.subspan(body, length);
        }
        // A chunk of 5 bytes with its body at 20 puts the next header at 26. Chunks with other
        // tags are skipped the same way.
        at = body + length + (length & 1);  // chunks are padded to an even size
    }
    if (!format) return "no \"fmt \" chunk";
    if (!data) return "no \"data\" chunk";
    return {};
}

std::vector<int16_t> Samples(std::span<const uint8_t> data, const WavFormat& format) {
    // Dividing first drops an incomplete last frame: 10 bytes of 16-bit stereo make 2 frames, so 4
    // samples.
    const size_t count = data.size() / format.blockAlign * format.channels;
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        // Unsigned 8-bit has its silence at 128, so 128 becomes 0, 0 becomes -32768 and 255
        // becomes 32512.
        samples[i] = format.bitsPerSample == 8 ? static_cast<int16_t>((data[i] - 128) * 256)
                                               : static_cast<int16_t>(U16(data, i * 2));
    }
    return samples;
}

} // namespace

std::unique_ptr<AudioClip> DecodeWav(std::span<const uint8_t> bytes, std::string& error, WavContent content) {
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    std::optional<WavFormat> format;
    std::optional<std::span<const uint8_t>> data;
    error = ReadChunks(bytes, format, data);
    // Both optionals are set once the error is empty, so the order of this test matters.
    if (error.empty() && data->size() < format->blockAlign) error = "no samples";
    if (!error.empty()) return nullptr;
    auto clip = std::make_unique<AudioClip>();
    clip->channels = format->channels;
    clip->sampleRate = static_cast<int>(format->sampleRate);
    if (content == WavContent::Samples) clip->samples = Samples(*data, *format);
    else clip->framesWithoutSamples = data->size() / format->blockAlign;
    return clip;
}

std::unique_ptr<AudioClip> LoadWav(const std::string& path, const std::string& name, WavContent content) {
    // Stands as the reason if reading fails; DecodeWav overwrites it otherwise.
    std::string error = "cannot read the file";
    std::unique_ptr<AudioClip> clip;
    if (std::vector<uint8_t> bytes; ReadFileBytes(path, bytes)) clip = DecodeWav(bytes, error, content);
    if (!clip) {
        Log::Warning(path + ": " + error + "; no clip");
        return nullptr;
    }
    clip->name = name;
    return clip;
}

} // namespace platform
