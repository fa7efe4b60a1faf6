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

// The clip, or nullptr with the reason in `error` (no message is logged).
std::unique_ptr<AudioClip> DecodeWav(std::span<const uint8_t> bytes, std::string& error);

// Reads and decodes a file; nullptr after one warning "<path>: <reason>; no clip".
std::unique_ptr<AudioClip> LoadWav(const std::string& path, const std::string& name);

} // namespace platform
