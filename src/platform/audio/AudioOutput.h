#pragma once
// Owns the audio backend of a run and makes it reachable from components: AudioSource calls
// AudioOutput::Current(). The Engine holds one (SilentAudio by default, RecordingAudio in tests;
// the windowed app installs MixerAudio with SetBackend before the first scene). Outputs nest like
// Resources: the newest live one is current. With none alive, Current() is a silent backend whose
// clock stands still, so a component tested on a bare Runtime still runs.
#include "platform/audio/AudioBackend.h"

#include <memory>

namespace platform {

class AudioOutput {
public:
    explicit AudioOutput(std::unique_ptr<AudioBackend> backend);  // becomes current
    ~AudioOutput();                                               // the previous output becomes current
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    static AudioBackend& Current();
    AudioBackend& Backend() { return *backend; }
    // Replaces the backend; voices of the old one end with it. Null installs a silent backend.
    void SetBackend(std::unique_ptr<AudioBackend> replacement);

private:
    std::unique_ptr<AudioBackend> backend;
    AudioOutput* previous = nullptr;
};

} // namespace platform
