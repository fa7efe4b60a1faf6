#pragma once
// Sound databases: data assets of audio clips. SoundDatabaseBase has no clips of its own; the
// game's SoundDatabase (data/assets/SoundDatabase.json) names its three.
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
    void Fields(platform::FieldVisitor& f) override;
};
