#pragma once
// The game's sound effects: one shared source for one-shots, a source of its own for each
// looping sound (faded in and out), one for the music, per-clip rate limits, and the player's
// choice (preference "IS_SOUNDS_ENABLED", 1 on, 0 off, absent = on). With sounds off every
// request is ignored. Switching sounds off silences at once whatever is sounding, the music and
// the loops included; switching them on again starts the music and the loops anew.
#include "modules/feedback/SoundDatabase.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <map>

namespace KorvelModules::GameFeedback {

class SoundController final : public platform::Behaviour {
    LIFESPAN_TYPE(SoundController)
public:
    static SoundController* Create(SoundDatabaseBase* soundDatabase);
    static SoundController* Instance() { return instance.Get(); }

    template <class T> T* GetSoundDatabase() const { return dynamic_cast<T*>(soundDatabase.Get()); }

    bool IsSoundsEnabled() const;
    void SetIsSoundsEnabled(bool enabled);
    void ToggleSound();

    void PlaySound(platform::AudioClip* audioClip);
    void PlaySoundWithTimeConstraint(platform::AudioClip* audioClip, float timeBetween);
    platform::AudioSource* PlayLoopingSound(platform::AudioClip* audioClip);  // nothing when sounds are off
    void StopLoopingSound(platform::AudioSource* loopingAudioSource);
    // The loop under everything until StopMusic; asking again for the music that plays goes on
    // with it. While sounds are off it waits and starts when they come on.
    void PlayMusic(platform::AudioClip* music);
    void StopMusic();

private:
    static constexpr const char* IS_SOUNDS_ENABLED = "IS_SOUNDS_ENABLED";
    void Initialize(SoundDatabaseBase* initSoundDatabase);
    platform::AudioSource* CreateAudioSource(const std::string& audioSourceName);
    void SilenceEverySource();
    void RestartLoops();
    platform::Routine FadeAndStopSound(platform::Ref<platform::AudioSource> loopingAudioSource);
    platform::Routine FadeAudioSource(platform::Ref<platform::AudioSource> audioSource, float startVolume, float endVolume);

    platform::Ref<platform::AudioSource> mainAudioSource;
    platform::Ref<platform::AudioSource> musicAudioSource;
    std::map<uint32_t, float> audioClipTimeStamps;  // by the clip's object slot
    platform::Ref<SoundDatabaseBase> soundDatabase;
    static inline platform::Ref<SoundController> instance;
};

} // namespace KorvelModules::GameFeedback
