/*
 * Assembles WAV files byte by byte from a WavShape. MakeWav collects the wanted chunks first and
 * then puts the RIFF header in front, because the header holds their total size.
 */
#include "platform/audio/WavBytes.h"

namespace audio_tests {
namespace {

// Low byte first, as WAV stores its numbers. Bits above the lowest 16 are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

void PutChunk(std::vector<uint8_t>& out, const char* tag, const std::vector<uint8_t>& body, int lengthExtra = 0) {
    out.insert(out.end(), tag, tag + 4);
    // The declared length may differ from the real one: 6 bytes with an extra of 100 declare 106.
    Put32(out, static_cast<uint32_t>(static_cast<int>(body.size()) + lengthExtra));
    out.insert(out.end(), body.begin(), body.end());
    // Chunks start at even offsets; the padding byte is not counted in the length.
    if (body.size() % 2) out.push_back(0);
}

std::vector<uint8_t> FmtBody(const WavShape& s) {
    // Stereo at 16 bits gives 2 * 16 / 8 = 4 bytes per frame.
    const int align = s.blockAlign >= 0 ? s.blockAlign : s.channels * s.bitsPerSample / 8;
    std::vector<uint8_t> body;
    Put16(body, s.formatTag);
    Put16(body, s.channels);
    Put32(body, s.sampleRate);
    Put32(body, s.sampleRate * static_cast<uint32_t>(align));
    Put16(body, static_cast<uint32_t>(align));
    Put16(body, s.bitsPerSample);
    // Cuts the 16 bytes short or extends them with zeros, as the shape asks.
    body.resize(static_cast<size_t>(s.fmtLength), 0);
    return body;
}

} // namespace

std::vector<uint8_t> MakeWav(const WavShape& shape) {
    std::vector<uint8_t> chunks;
    if (!shape.chunkBeforeFmt.empty()) PutChunk(chunks, "LIST", {shape.chunkBeforeFmt.begin(), shape.chunkBeforeFmt.end()});
    if (shape.withFmt) PutChunk(chunks, "fmt ", FmtBody(shape));
    if (shape.withData) PutChunk(chunks, "data", shape.data, shape.dataLengthExtra);
    std::vector<uint8_t> wav{'R', 'I', 'F', 'F'};
    // The size covers what follows this field: the four letters "WAVE" and the chunks.
    Put32(wav, static_cast<uint32_t>(chunks.size() + 4));
    wav.insert(wav.end(), {'W', 'A', 'V', 'E'});
    wav.insert(wav.end(), chunks.begin(), chunks.end());
    return wav;
}

std::vector<uint8_t> Pcm16(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> bytes;
    for (int16_t s : samples) Put16(bytes, static_cast<uint16_t>(s));
    return bytes;
}

std::string AsText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

} // namespace audio_tests
