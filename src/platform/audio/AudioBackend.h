#pragma once
// Where sounds go: a device (MixerAudio), nowhere (SilentAudio) or a journal for tests
// (RecordingAudio). AudioSource is the only caller in game code; the Engine owns the backend and
// calls Advance once per frame at step 1.
//
// A voice is one playing instance of a clip. Voice ids are unique in the process (0 is never a
// voice), so an id kept from a backend that was replaced simply reads as not playing.
#include <cstdint>

namespace platform {

class AudioClip;

using VoiceId = uint64_t;

struct VoiceRequest {
    const AudioClip& clip;
    float volume = 1;      // 0..1
    bool loop = false;
    bool oneShot = false;  // a fire-and-forget sound of a source, beside its own voice
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual VoiceId Play(const VoiceRequest& request) = 0;     // 0 when it cannot play
    virtual void Stop(VoiceId voice) = 0;                      // no effect on a voice that ended
    virtual void SetVolume(VoiceId voice, float volume) = 0;   // 0..1, on a playing voice
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Step 1 of each frame: the frame number and unscaled seconds since start; voices that ended are retired.
    virtual void Advance(uint64_t frame, double unscaledSeconds) = 0;
    // Whether it plays clips' samples; one that does not gets clips loaded with their length alone.
    virtual bool PlaysSamples() const { return true; }

protected:
    static VoiceId NewVoiceId();
};

} // namespace platform
