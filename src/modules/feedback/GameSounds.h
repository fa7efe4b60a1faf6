#pragma once
// Plays the clip that the game's SoundDatabase names for a moment, through the sound service:
//
//   GameSounds::Play(&SoundDatabase::bounce);
//
// Nothing plays when the service is not running, its database is not the game's, or the entry is
// empty; the service's own choice (sounds on or off) applies as always.
#include "modules/feedback/SoundDatabase.h"

namespace GameSounds {

using Entry = platform::Ref<platform::AudioClip> SoundDatabase::*;

void Play(Entry entry);
void PlayMusic(Entry entry);  // the loop under everything until StopMusic
void StopMusic();

} // namespace GameSounds
