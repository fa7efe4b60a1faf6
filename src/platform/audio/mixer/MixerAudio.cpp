/*
 * Plays clips through SDL_mixer, where each sound occupies a numbered channel. channelVoices maps
 * a channel's index to the voice id on it, with 0 for none, so an id whose channel was given to
 * another sound no longer matches. Play converts a clip to the device's format on its first use
 * and keeps the result in chunks for later plays. Opening falls back from the real device to SDL's
 * dummy driver and then to SilentAudio, so callers get a backend in each case.
 */
#include "platform/audio/mixer/MixerAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudio.h"
#include "platform/audio/mixer/MixerClip.h"
#include "platform/audio/mixer/QuietStderr.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {
namespace {

// The rate the game's clips are made at (scripts/make-sounds): they play without resampling, so a
// clip's first play costs a copy into stereo, not a filter over every sample (the music's took
// a fifth of a second of start-up at 44100 Hz).
constexpr int FREQUENCY = 22050;
constexpr int CHUNK_FRAMES = 1024;    // about 23 ms of latency
constexpr int FIRST_CHANNELS = 32;
constexpr int MAX_CHANNELS = 256;     // beyond this, a new sound waits for a channel to free up

bool OpenDevice(std::string& error) {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, 2, CHUNK_FRAMES) != 0) {
        error = Mix_GetError();
        // Undoes the init above, so that a second attempt chooses its driver afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

std::unique_ptr<AudioBackend> MakeMixer(bool ownsDriverHint) {
    // The device may have opened with another rate or channel count than requested, so clips are
    // converted to what it reports.
    MixerAudio::DeviceFormat device;
    Mix_QuerySpec(&device.frequency, &device.format, &device.channels);
    return std::make_unique<MixerAudio>(device, ownsDriverHint);
}

// MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The index fills the high 32 bits. A clip that reuses an index under a new generation gets a new
// key, not the old clip's sound.
uint64_t ClipKey(const AudioClip& clip) { return (static_cast<uint64_t>(clip.Id().index) << 32) | clip.Id().generation; }

} // namespace

std::unique_ptr<AudioBackend> OpenMixerAudio() {
    std::string error, dummyError;
    if (OpenDevice(error)) return MakeMixer(false);
    // An environment variable beats a normal hint; only an override makes SDL take the dummy driver.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (OpenDevice(dummyError)) {
        Log::Warning("audio: no device (" + error + "); the game runs silently on SDL's dummy audio driver");
        return MakeMixer(true);
    }
    // Lifts the override, so that it does not bind a later attempt to open audio.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    Log::Warning("audio: no device (" + error + ") and no dummy driver (" + dummyError + "); the game runs silently");
    return std::make_unique<SilentAudio>();
}

MixerAudio::MixerAudio(DeviceFormat format, bool ownsHint) : device(format), ownsDriverHint(ownsHint) {
    // Sized by what SDL_mixer really allocated, as the vector's indexes must be valid channel
    // numbers.
    channelVoices.assign(static_cast<size_t>(Mix_AllocateChannels(FIRST_CHANNELS)), 0);
}

MixerAudio::~MixerAudio() {
    // Playback stops before the chunks are freed, and they are freed before the mixer closes.
    // Mix_FreeChunk leaves the PCM bytes alone, since they belong to the entry's vector.
    Mix_HaltChannel(-1);
    for (auto& entry : chunks) {
        if (entry.second.chunk) Mix_FreeChunk(entry.second.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (ownsDriverHint) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

VoiceId MixerAudio::Play(const VoiceRequest& request) {
    Mix_Chunk* chunk = ChunkFor(request.clip);
    const int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return 0;
    // A channel keeps the volume of its last sound, so it is set for each play, before the sound
    // starts.
    Mix_Volume(channel, MixVolume(request.volume));
    if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) < 0) {
        Log::Warning("audio: cannot play \"" + request.clip.name + "\": " + Mix_GetError());
        return 0;
    }
    const VoiceId id = NewVoiceId();
    // This may overwrite the id of a sound that ended since the last Advance, which retires that
    // voice early.
    channelVoices[static_cast<size_t>(channel)] = id;
    return id;
}

void MixerAudio::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoices[static_cast<size_t>(channel)] = 0;
}

void MixerAudio::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool MixerAudio::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // An ended sound's id stays in the table until the next Advance, so finding the channel is not
    // enough.
    return channel >= 0 && Mix_Playing(channel);
}

void MixerAudio::Advance(uint64_t, double) {
    for (size_t channel = 0; channel < channelVoices.size(); ++channel) {
        if (channelVoices[channel] && !Mix_Playing(static_cast<int>(channel))) channelVoices[channel] = 0;
    }
}

int MixerAudio::ChannelOf(VoiceId voice) const {
    // 0 marks an empty channel, so without this test it would match the first one.
    if (voice == 0) return -1;
    for (size_t channel = 0; channel < channelVoices.size(); ++channel) {
        if (channelVoices[channel] == voice) return static_cast<int>(channel);
    }
    return -1;
}

int MixerAudio::FreeChannel() {
    for (size_t channel = 0; channel < channelVoices.size(); ++channel) {
        if (!Mix_Playing(static_cast<int>(channel))) return static_cast<int>(channel);
    }
    const size_t used = channelVoices.size();
    if (used >= static_cast<size_t>(MAX_CHANNELS)) {
        Log::Warning("audio: all " + std::to_string(used) + " channels are busy; a sound is dropped");
        return -1;
    }
    // Doubling from 32 gives 64, 128 and then 256. The first new channel has the old count as its
    // index; if no channel was added, the sound is not played.
    channelVoices.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(used * 2))), 0);
    return channelVoices.size() > used ? static_cast<int>(used) : -1;
}

Mix_Chunk* MixerAudio::ChunkFor(const AudioClip& clip) {
    // The conversion is done once per key, so samples changed after a clip's first play are not
    // heard.
    auto [entry, fresh] = chunks.try_emplace(ClipKey(clip));
    if (fresh) entry->second.chunk = Convert(clip, entry->second.pcm);  // a clip that fails is not retried
    return entry->second.chunk;
}

Mix_Chunk* MixerAudio::Convert(const AudioClip& clip, std::vector<uint8_t>& pcm) const {
    // A clip loaded for its length alone ends up here without samples and is refused.
    std::string error = clip.samples.empty() ? "it has no samples" : "";
    if (error.empty() && ConvertClipForDevice(clip, device, pcm, error)) {
        // The chunk points into pcm without copying it, so that vector must stay unchanged for as
        // long as the chunk is in use.
        if (Mix_Chunk* chunk = Mix_QuickLoad_RAW(pcm.data(), static_cast<Uint32>(pcm.size()))) return chunk;
        error = Mix_GetError();
    }
    Log::Warning("audio: cannot play \"" + clip.name + "\" on the device: " + error);
    return nullptr;
}

} // namespace platform
