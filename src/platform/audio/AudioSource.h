#pragma once
// A component that plays sounds from its object. It has one voice of its own, which Play
// restarts and Stop ends, and any number of one-shots beside it, which overlap and play out
// (Stop and destroying the source leave them alone; StopOneShots cuts them). Disabling or destroying the source stops
// its own voice; with playOnAwake it starts its clip each time it is enabled.
//
//   source->PlayOneShot(coinClip, 0.5f);
//   source->SetVolume(0.2f);   // also changes the voice that is playing
//
// Sounds go to AudioOutput::Current(), the Engine's backend.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

namespace platform {

class AudioSource final : public Behaviour {
    LIFESPAN_TYPE(AudioSource)
public:
    ~AudioSource() override;
    void Fields(FieldVisitor& f) override;

    Ref<AudioClip> clip;       // the source's own clip
    float volume = 1;          // 0..1; change it with SetVolume so that the playing voice follows
    bool loop = false;
    bool playOnAwake = false;  // play the clip whenever the source becomes enabled

    void Play();                                               // (re)starts the own voice; a warning when there is no clip
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);  // volume × volumeScale, clamped to 0..1
    void Stop();                                               // the own voice only
    void StopOneShots();                                       // every one-shot still sounding, at once
    bool IsPlaying() const;                                    // the own voice
    void SetVolume(float value);                               // clamped to 0..1

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Describe() const;
    VoiceId voice = 0;
    std::vector<VoiceId> oneShots;  // those not yet known to have ended
};

} // namespace platform
