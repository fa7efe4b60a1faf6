/*
 * Works out a clip's duration from its frames: 88200 stereo samples at 44100 last one second.
 */
#include "platform/audio/AudioClip.h"

namespace platform {

LIFESPAN_REGISTER_ASSET(AudioClip)

double AudioClip::Length() const {
    return sampleRate > 0 ? static_cast<double>(FrameCount()) / static_cast<double>(sampleRate) : 0.0;
}

} // namespace platform
