/*
 * Resolves a pointer to a SoundDatabase member into a clip through the running sound service, then
 * hands the clip back to that service to play.
 */
#include "modules/feedback/GameSounds.h"

#include "modules/feedback/SoundController.h"

using KorvelModules::GameFeedback::SoundController;

namespace {

platform::AudioClip* ClipOf(GameSounds::Entry entry) {
    SoundController* sound = SoundController::Instance();
    SoundDatabase* database = sound ? sound->GetSoundDatabase<SoundDatabase>() : nullptr;
    return database ? (database->*entry).Get() : nullptr;
}

} // namespace

void GameSounds::Play(Entry entry) {
    // A clip that is not null proves the service was there a moment ago, so its instance is used
    // unchecked.
    if (platform::AudioClip* clip = ClipOf(entry)) SoundController::Instance()->PlaySound(clip);
}

void GameSounds::PlayMusic(Entry entry) {
    if (platform::AudioClip* clip = ClipOf(entry)) SoundController::Instance()->PlayMusic(clip);
}

void GameSounds::StopMusic() {
    if (SoundController* sound = SoundController::Instance()) sound->StopMusic();
}
