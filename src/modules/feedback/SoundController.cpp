/*
 * Plays one-shots, loops and music through audio sources that hang as children under one object
 * kept across scene loads. The player's choice is read from the preferences at each request
 * instead of being cached. Changing it walks the children, either stopping them or restarting
 * those that loop, so a source placed elsewhere would escape the switch.
 */
#include "modules/feedback/SoundController.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "toolkit/AnimationHelper.h"

namespace KorvelModules::GameFeedback {

using platform::AudioClip;
using platform::AudioSource;

LIFESPAN_REGISTER_COMPONENT(SoundController)

SoundController* SoundController::Create(SoundDatabaseBase* soundDatabase) {
    auto* controller = platform::SceneObject::Create("SoundController").AddComponent<SoundController>();
    controller->Initialize(soundDatabase);
    return controller;
}

void SoundController::Initialize(SoundDatabaseBase* initSoundDatabase) {
    platform::DontDestroyOnLoad(GetSceneObject());
    soundDatabase = initSoundDatabase;
    mainAudioSource = CreateAudioSource("MainAudioSource");
    musicAudioSource = CreateAudioSource("MusicAudioSource");
    musicAudioSource->loop = true;
    // Published last, so Instance() does not hand out this controller before its database and two
    // fixed sources are set.
    instance = this;
}

AudioSource* SoundController::CreateAudioSource(const std::string& audioSourceName) {
    platform::SceneObject& holder = platform::SceneObject::Create(audioSourceName);
    holder.GetTransform().SetParent(&GetTransform(), false);
    return holder.AddComponent<AudioSource>();
}

bool SoundController::IsSoundsEnabled() const { return platform::Prefs::Current().GetInt(IS_SOUNDS_ENABLED, 1) == 1; }

void SoundController::SetIsSoundsEnabled(bool enabled) {
    platform::Prefs::Current().SetInt(IS_SOUNDS_ENABLED, enabled ? 1 : 0);
    if (enabled) {
        RestartLoops();
    } else {
        SilenceEverySource();
    }
}

// Every source is a child of the controller: the main one, the music and the looping sounds.
void SoundController::SilenceEverySource() {
    platform::Transform& holder = GetTransform();
    for (size_t i = 0; i < holder.ChildCount(); ++i) {
        if (auto* source = holder.GetChild(i).GetComponent<AudioSource>()) {
            source->Stop();
            // One-shots have a stop call of their own, made here beside Stop so that clips started
            // by PlaySound end too.
            source->StopOneShots();
        }
    }
}

void SoundController::RestartLoops() {
    platform::Transform& holder = GetTransform();
    for (size_t i = 0; i < holder.ChildCount(); ++i) {
        auto* source = holder.GetChild(i).GetComponent<AudioSource>();
        // Needs a clip as well as the loop flag, so music cleared by StopMusic stays silent. A
        // source already playing is left to run on rather than started over.
        if (source && source->loop && source->clip && !source->IsPlaying()) source->Play();
    }
}

void SoundController::ToggleSound() { SetIsSoundsEnabled(!IsSoundsEnabled()); }

void SoundController::PlaySound(AudioClip* audioClip) {
    if (!IsSoundsEnabled() || !audioClip) return;
    mainAudioSource->PlayOneShot(audioClip);
    // Stamped here, after the checks, so plain PlaySound calls count towards the clip's rate limit
    // while refused ones do not.
    audioClipTimeStamps[audioClip->Id().index] = platform::Time::TimeSinceStart();
}

// Measures from the clip's last accepted play: with timeBetween 0.5 and a stamp of 10.0, a request
// at 10.3 is dropped and one at 10.6 goes on to PlaySound.
void SoundController::PlaySoundWithTimeConstraint(AudioClip* audioClip, float timeBetween) {
    if (!audioClip) return;
    auto it = audioClipTimeStamps.find(audioClip->Id().index);
    const float last = it == audioClipTimeStamps.end() ? 0 : it->second;
    if (platform::Time::TimeSinceStart() - last < timeBetween) return;
    PlaySound(audioClip);
}

AudioSource* SoundController::PlayLoopingSound(AudioClip* audioClip) {
    if (!IsSoundsEnabled()) return nullptr;
    AudioSource* source = CreateAudioSource("LoopingAudioSource");
    source->loop = true;
    source->clip = audioClip;
    source->Stop();
    source->Play();
    StopAllRoutines();
    StartRoutine(FadeAudioSource(source, 0, 1));
    return source;
}

void SoundController::StopLoopingSound(AudioSource* loopingAudioSource) {
    if (!IsSoundsEnabled()) return;
    StopAllRoutines();
    StartRoutine(FadeAndStopSound(loopingAudioSource));
}

void SoundController::PlayMusic(AudioClip* music) {
    if (musicAudioSource->clip.Get() == music && musicAudioSource->IsPlaying()) return;
    // Stored even while sounds are off, because RestartLoops later starts whatever clip it finds
    // here.
    musicAudioSource->clip = music;
    if (IsSoundsEnabled() && music) musicAudioSource->Play();
}

void SoundController::StopMusic() {
    musicAudioSource->clip = nullptr;
    musicAudioSource->Stop();
}

// Takes a Ref and resolves it again after the wait, since the source may be destroyed during the
// fade. The holder object goes too, as PlayLoopingSound creates a new one for each loop.
platform::Routine SoundController::FadeAndStopSound(platform::Ref<AudioSource> loopingAudioSource) {
    co_await FadeAudioSource(loopingAudioSource, 1, 0);
    if (AudioSource* source = loopingAudioSource.Get()) {
        source->Stop();
        platform::Destroy(&source->GetSceneObject());
    }
}

// Blends linearly over 0.2 seconds: fading from 1 to 0, v = 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
platform::Routine SoundController::FadeAudioSource(platform::Ref<AudioSource> audioSource, float startVolume, float endVolume) {
    co_await AnimationHelper::Animate(0.2f, [audioSource, startVolume, endVolume](float v) {
        if (AudioSource* source = audioSource.Get()) source->SetVolume(startVolume + (endVolume - startVolume) * v);
    });
}

} // namespace KorvelModules::GameFeedback
