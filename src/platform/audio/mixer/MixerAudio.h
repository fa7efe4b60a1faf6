#pragma once
// The audio device, on SDL2_mixer: 22050 Hz stereo (the rate of the game's clips), each voice on
// its own mixer channel (the channel count grows when one-shots overlap). Clips are converted to the device's format once,
// on their first play, and kept until the backend closes. The windowed app makes one with
// OpenMixerAudio and hands it to Engine::SetAudio before the first scene:
//
//   engine.SetAudio(platform::OpenMixerAudio());
//
// With no audio device, the game still runs and stays silent after exactly one log line: SDL's
// audio is restarted on its dummy driver, and if even that fails a SilentAudio is returned.
#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace platform {

// Starts SDL's audio subsystem and opens the device; never null.
std::unique_ptr<AudioBackend> OpenMixerAudio();

class MixerAudio final : public AudioBackend {
public:
    struct DeviceFormat {
        int frequency = 0;
        uint16_t format = 0;  // an SDL_AudioFormat
        int channels = 0;
    };

    // Takes over a device opened with Mix_OpenAudio; `ownsDriverHint` when the dummy driver was forced.
    MixerAudio(DeviceFormat device, bool ownsDriverHint);
    ~MixerAudio() override;  // halts every channel, closes the device and SDL's audio
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(uint64_t frame, double unscaledSeconds) override;

private:
    struct Converted {
        std::vector<uint8_t> pcm;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkFor(const AudioClip& clip);
    Mix_Chunk* Convert(const AudioClip& clip, std::vector<uint8_t>& pcm) const;
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;  // -1 when the voice is not on a channel

    DeviceFormat device;
    bool ownsDriverHint;
    std::map<uint64_t, Converted> chunks;  // by clip id: index and generation
    std::vector<VoiceId> channelVoices;    // the voice last started on each channel
};

} // namespace platform
