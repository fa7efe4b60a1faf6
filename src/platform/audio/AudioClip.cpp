/*
 * Derives a clip's frame count and its length in seconds, from the stored samples or, without
 * them, from framesWithoutSamples.
 */
#include "platform/audio/AudioClip.h"

namespace platform {

LIFESPAN_REGISTER_ASSET(AudioClip)

size_t AudioClip::FrameCount() const {
    if (samples.empty()) return framesWithoutSamples;
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
}

double AudioClip::Length() const {
    return sampleRate > 0 ? static_cast<double>(FrameCount()) / static_cast<double>(sampleRate) : 0.0;
}

} // namespace platform
