/*
 * Keeps the live outputs as a stack linked through previous. The destructor restores whichever was
 * current when this one was built, so outputs must be destroyed in reverse order of creation.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/SilentAudio.h"

namespace platform {
namespace {

AudioOutput* current = nullptr;

} // namespace

AudioOutput::AudioOutput(std::unique_ptr<AudioBackend> initial) : previous(current) {
    SetBackend(std::move(initial));
    current = this;
}

AudioOutput::~AudioOutput() { current = previous; }

AudioBackend& AudioOutput::Current() {
    static SilentAudio none;
    return current ? current->Backend() : none;
}

void AudioOutput::SetBackend(std::unique_ptr<AudioBackend> replacement) {
    backend = replacement ? std::move(replacement) : std::make_unique<SilentAudio>();
}

} // namespace platform
