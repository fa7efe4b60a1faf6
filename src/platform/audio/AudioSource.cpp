/*
 * Passes a component's sound requests to the current backend and keeps the voice ids it gets back.
 * The own voice is a single id, 0 when there is none, while one-shots sit in a list. The backend
 * is looked up anew at each call, so no pointer to it outlives a replacement.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioOutput.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/math/Mathf.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(AudioSource)

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Fields(FieldVisitor& f) {
    f("clip", clip);
    f("volume", volume);
    f("loop", loop);
    f("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    // Ends the old voice even when there is no clip to start.
    Stop();
    if (!clip) {
        Log::Warning(Describe() + ": Play() with no clip; nothing plays");
        return;
    }
    voice = AudioOutput::Current().Play({*clip, Mathf::Clamp01(volume), loop, false});
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning(Describe() + ": PlayOneShot() with no clip; nothing plays");
        return;
    }
    AudioBackend& output = AudioOutput::Current();
    // Dropping ended ids at each new shot keeps the list from growing with every sound ever
    // played.
    std::erase_if(oneShots, [&output](VoiceId shot) { return !output.IsPlaying(shot); });
    // Volume 0.5 with scale 3 gives 1.5, clamped to 1. A refused sound's id 0 is not kept.
    if (VoiceId shot = output.Play({*oneShot, Mathf::Clamp01(Mathf::Clamp01(volume) * volumeScale), false, true})) oneShots.push_back(shot);
}

void AudioSource::StopOneShots() {
    for (VoiceId shot : oneShots) AudioOutput::Current().Stop(shot);
    oneShots.clear();
}

void AudioSource::Stop() {
    if (voice) AudioOutput::Current().Stop(voice);
    voice = 0;
}

bool AudioSource::IsPlaying() const { return voice && AudioOutput::Current().IsPlaying(voice); }

void AudioSource::SetVolume(float value) {
    volume = Mathf::Clamp01(value);
    if (IsPlaying()) AudioOutput::Current().SetVolume(voice, volume);
}

std::string AudioSource::Describe() const { return "AudioSource on \"" + GetSceneObject().name + "\""; }

} // namespace platform
