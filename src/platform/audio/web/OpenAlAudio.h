#pragma once
// Sound in a browser, through emscripten's OpenAL, which plays on Web Audio. Each clip becomes
// one OpenAL buffer on its first play (Web Audio resamples it), each voice one source from a
// pool that grows up to MAX_SOURCES. Browsers start Web Audio suspended until the player
// touches the page: the first touch, click or key press resumes it. Effects asked for before
// then are skipped rather than played late; loops start and are heard once it runs. The page's app makes one with
// OpenOpenAlAudio and hands it to Engine::SetAudio before the first scene.
#include "platform/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <vector>

namespace platform {

// Opens the browser's audio; a SilentAudio after one log line when it cannot. Never null.
std::unique_ptr<AudioBackend> OpenOpenAlAudio();

class OpenAlAudio final : public AudioBackend {
public:
    static constexpr size_t MAX_SOURCES = 32;

    OpenAlAudio(void* device, void* context);  // an open ALCdevice and its current ALCcontext
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(uint64_t frame, double unscaledSeconds) override;

    bool Unlocked() const;        // Web Audio runs: the player has touched the page
    size_t VoicesPlaying() const;  // as of the last Advance

private:
    struct Source {
        unsigned name = 0;  // the OpenAL source
        VoiceId voice = 0;  // the voice last started on it; 0 when free
    };

    unsigned BufferFor(const AudioClip& clip);  // 0 when the clip cannot be played
    Source* FreeSource();
    Source* SourceOf(VoiceId voice);
    const Source* SourceOf(VoiceId voice) const;

    void* device;
    void* context;
    std::map<uint64_t, unsigned> buffers;  // by clip id: index and generation
    std::vector<Source> sources;
};

} // namespace platform
