/*
 * Turns a clip's samples into bytes for the mixer device inside one buffer, which SDL's converter
 * reads and overwrites in place.
 */
#include "platform/audio/mixer/MixerClip.h"

#include <SDL.h>

#include <cstring>

namespace platform {

bool ConvertClipForDevice(const AudioClip& clip, const MixerAudio::DeviceFormat& device, std::vector<uint8_t>& out, std::string& error) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, device.format,
                          static_cast<Uint8>(device.channels), device.frequency) < 0) {
        error = SDL_GetError();
        return false;
    }
    const size_t bytes = clip.samples.size() * sizeof(int16_t);
    // The buffer must hold the largest step of the conversion, not just the input: 1000 mono
    // samples are 2000 bytes, and a change to stereo alone has len_mult 2, so 4000 are reserved.
    out.resize(bytes * static_cast<size_t>(cvt.len_mult));
    std::memcpy(out.data(), clip.samples.data(), bytes);
    if (!cvt.needed) {
        out.resize(bytes);
        return true;
    }
    cvt.buf = out.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return false;
    }
    out.resize(static_cast<size_t>(cvt.len_cvt));
    out.shrink_to_fit();  // the conversion's working room is several times the result
    return true;
}

} // namespace platform
