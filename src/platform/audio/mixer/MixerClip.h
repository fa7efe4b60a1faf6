#pragma once
// Converts a clip's 16-bit PCM to the mixer device's format (rate, channels, sample format)
// with SDL's audio converter. Internal to MixerAudio.
#include "platform/audio/AudioClip.h"
#include "platform/audio/mixer/MixerAudio.h"

#include <string>
#include <vector>

namespace platform {

// The converted bytes in `out`; false with SDL's reason in `error`.
bool ConvertClipForDevice(const AudioClip& clip, const MixerAudio::DeviceFormat& device, std::vector<uint8_t>& out, std::string& error);

} // namespace platform
