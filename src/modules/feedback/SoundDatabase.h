#pragma once
// Sound databases: data assets of audio clips. SoundDatabaseBase has no clips of its own; the
// game's SoundDatabase (data/assets/SoundDatabase.json) names the clip of each moment a player
// hears. An entry left empty is a moment that stays silent.
#include "platform/audio/AudioClip.h"
#include "platform/core/Asset.h"
#include "platform/core/Ref.h"

namespace KorvelModules::GameFeedback {

class SoundDatabaseBase : public platform::Asset {
    LIFESPAN_TYPE(SoundDatabaseBase)
};

} // namespace KorvelModules::GameFeedback

class SoundDatabase final : public KorvelModules::GameFeedback::SoundDatabaseBase {
    LIFESPAN_TYPE(SoundDatabase)
public:
    platform::Ref<platform::AudioClip> sound01;
    platform::Ref<platform::AudioClip> pop;             // a diamond is spawned
    platform::Ref<platform::AudioClip> diamondCollect;  // a diamond is collected
    platform::Ref<platform::AudioClip> press;           // a button takes a press
    platform::Ref<platform::AudioClip> refusedPress;    // a button refuses one (too few diamonds, maxed)
    platform::Ref<platform::AudioClip> ready;           // "ready" drops in
    platform::Ref<platform::AudioClip> go;              // "go" drops in
    platform::Ref<platform::AudioClip> launch;          // the baby leaves the stretcher
    platform::Ref<platform::AudioClip> perfect;         // the grade word of a perfect launch
    platform::Ref<platform::AudioClip> cool;            // ... of a cool one
    platform::Ref<platform::AudioClip> ok;              // ... of any other
    platform::Ref<platform::AudioClip> bounce;          // the first ground contact
    platform::Ref<platform::AudioClip> landing;         // the last
    platform::Ref<platform::AudioClip> carriageCatch;   // the carriage catches the baby
    platform::Ref<platform::AudioClip> reward;          // the reward screen comes up
    platform::Ref<platform::AudioClip> claim;           // the reward is added to the balance
    platform::Ref<platform::AudioClip> purchase;        // an upgrade level is bought
    platform::Ref<platform::AudioClip> music;           // the quiet loop of the start screen and the flight
    void Fields(platform::FieldVisitor& f) override;
};
