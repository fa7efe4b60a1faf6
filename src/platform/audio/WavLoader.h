#pragma once
// Reads WAV files into AudioClips: RIFF/WAVE with uncompressed PCM, 8-bit (unsigned) or 16-bit
// (signed little-endian), mono or stereo, any sample rate. Anything else (compressed formats,
// 24-bit, more channels, a truncated file) is refused with one message naming the file.
// The Engine registers LoadWav for data/audio/*.wav.
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

// What a decoded clip holds: its samples, or only its format and length (for a backend that
// plays nothing, which need not keep a copy of every sound).
enum class WavContent { Samples, LengthOnly };

// The clip, or nullptr with the reason in `error` (no message is logged). The file is checked
// whole either way.
std::unique_ptr<AudioClip> DecodeWav(std::span<const uint8_t> bytes, std::string& error, WavContent content = WavContent::Samples);

// Reads and decodes a file; nullptr after one warning "<path>: <reason>; no clip".
std::unique_ptr<AudioClip> LoadWav(const std::string& path, const std::string& name, WavContent content = WavContent::Samples);

} // namespace platform
