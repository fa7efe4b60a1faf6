/*
 * Leaves voices and clock to the silent backend and adds a journal entry to its calls. Each entry
 * holds its own copy of the clip's name, so it stays readable after the voice has ended. Where the
 * base call falls relative to the entry matters in each override.
 */
#include "platform/audio/RecordingAudio.h"

#include "platform/audio/AudioClip.h"

#include <utility>

namespace platform {

VoiceId RecordingAudio::Play(const VoiceRequest& request) {
    // The base call goes first because the entry needs the id it returns.
    const VoiceId id = SilentAudio::Play(request);
    const AudioRecord::Kind kind = request.oneShot ? AudioRecord::Kind::OneShot : AudioRecord::Kind::Play;
    Record({kind, request.clip.name, request.volume, request.loop, Frame(), Now(), id});
    return id;
}

void RecordingAudio::Stop(VoiceId id) {
    // The entry is made from the voice while it still plays, so it must precede the base call.
    if (const Voice* voice = FindPlaying(id)) Record(AudioRecord::Kind::Stop, *voice, id);
    SilentAudio::Stop(id);
}

void RecordingAudio::SetVolume(VoiceId id, float volume) {
    SilentAudio::SetVolume(id, volume);
    // Looked up after the base call, so the entry carries the new volume.
    if (const Voice* voice = FindPlaying(id)) Record(AudioRecord::Kind::Volume, *voice, id);
}

std::vector<std::string> RecordingAudio::Played() const {
    std::vector<std::string> names;
    for (const AudioRecord& record : records) {
        if (record.kind == AudioRecord::Kind::Play || record.kind == AudioRecord::Kind::OneShot) names.push_back(record.clip);
    }
    return names;
}

void RecordingAudio::Record(AudioRecord::Kind kind, const Voice& voice, VoiceId id) {
    Record({kind, voice.clip, voice.volume, voice.loop, Frame(), Now(), id});
}

void RecordingAudio::Record(AudioRecord record) { records.push_back(std::move(record)); }

} // namespace platform
