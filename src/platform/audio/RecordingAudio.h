#pragma once
// The test twin of the audio device: plays nothing, keeps time like SilentAudio, and records
// every play, one-shot, stop and volume change with the clip's name, the volume, looping and the
// moment, so tests assert what was heard:
//
//   auto& audio = world.RecordedAudio();
//   EXPECT_EQ(audio.Played(), (std::vector<std::string>{"Whoosh", "Coin"}));
#include "platform/audio/SilentAudio.h"

#include <string>
#include <vector>

namespace platform {

struct AudioRecord {
    enum class Kind { Play, OneShot, Stop, Volume };
    Kind kind;
    std::string clip;
    float volume;      // the voice's volume after the call
    bool loop;
    uint64_t frame;    // Time::FrameCount of the call
    double time;       // unscaled seconds since start
    VoiceId voice;
};

class RecordingAudio final : public SilentAudio {
public:
    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;                      // recorded only when the voice was playing
    void SetVolume(VoiceId voice, float volume) override;   // recorded only when the voice was playing

    const std::vector<AudioRecord>& Records() const { return records; }
    std::vector<std::string> Played() const;  // clip names of plays and one-shots, in order
    void Clear() { records.clear(); }

private:
    void Record(AudioRecord::Kind kind, const Voice& voice, VoiceId id);
    void Record(AudioRecord record);
    std::vector<AudioRecord> records;
};

} // namespace platform
