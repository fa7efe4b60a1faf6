#pragma once
// A backend that plays nothing but keeps time: a voice "plays" from the frame it starts for the
// length of its clip (forever when looping), so IsPlaying answers as a device would. Used when no
// audio device can be opened, and as the base of RecordingAudio.
#include "platform/audio/AudioBackend.h"
#include "platform/core/PooledAllocator.h"

#include <limits>
#include <map>
#include <string>

namespace platform {

class SilentAudio : public AudioBackend {
public:
    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(uint64_t frame, double unscaledSeconds) override;
    bool PlaysSamples() const override { return false; }

protected:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        double endsAt;  // unscaled seconds
    };
    const Voice* FindPlaying(VoiceId voice) const;  // nullptr once stopped or ended
    uint64_t Frame() const { return frame; }        // as of the last Advance
    double Now() const { return now; }

private:
    // In pooled memory: every sound of a contact or a press starts a voice mid-frame.
    std::map<VoiceId, Voice, std::less<VoiceId>, PooledAllocator<std::pair<const VoiceId, Voice>>> voices;
    // No voice ends before this, so that a frame in which none ends does not walk the voices.
    double firstEnd = std::numeric_limits<double>::infinity();
    uint64_t frame = 0;
    double now = 0;
};

} // namespace platform
