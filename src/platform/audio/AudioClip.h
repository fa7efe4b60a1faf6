#pragma once
// A decoded sound: interleaved signed 16-bit PCM with its channel count and sample rate. Clips
// are resources: data names them as "@Name" and the WAV loader reads data/audio/Name.wav on first
// use. Backends convert a clip to the device's format themselves.
#include "platform/core/Asset.h"

#include <cstdint>
#include <vector>

namespace platform {

class AudioClip final : public Asset {
    LIFESPAN_TYPE(AudioClip)
public:
    std::vector<int16_t> samples;  // interleaved: frame 0 channel 0, frame 0 channel 1, ...
    int channels = 1;              // 1 mono, 2 stereo
    int sampleRate = 44100;        // frames per second
    // Frames of a clip loaded without its samples, for a backend that plays nothing and needs only
    // the length (a headless run); 0 when the samples are there.
    size_t framesWithoutSamples = 0;

    size_t FrameCount() const;

    double Length() const;         // seconds; 0 for an empty or malformed clip
};

} // namespace platform
