/*
 * Simulates playback with a clock: Play stores when a voice will end, and Advance moves the clock
 * and removes voices past that time. Between two Advance calls time stands still. A looping voice
 * ends at infinity, so only Stop removes it.
 */
#include "platform/audio/SilentAudio.h"

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <limits>

namespace platform {

VoiceId SilentAudio::Play(const VoiceRequest& request) {
    const VoiceId id = NewVoiceId();
    const double endsAt = request.loop ? std::numeric_limits<double>::infinity() : now + request.clip.Length();
    voices.emplace(id, Voice{request.clip.name, request.volume, request.loop, endsAt});
    firstEnd = std::min(firstEnd, endsAt);
    return id;
}

void SilentAudio::Stop(VoiceId voice) { voices.erase(voice); }

void SilentAudio::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.volume = volume;
}

bool SilentAudio::IsPlaying(VoiceId voice) const { return FindPlaying(voice) != nullptr; }

const SilentAudio::Voice* SilentAudio::FindPlaying(VoiceId voice) const {
    auto it = voices.find(voice);
    // Strict, to match the removal in Advance: a clip of length 0 never reads as playing.
    return it != voices.end() && now < it->second.endsAt ? &it->second : nullptr;
}

void SilentAudio::Advance(uint64_t newFrame, double unscaledSeconds) {
    frame = newFrame;
    now = unscaledSeconds;
    // Stop does not raise firstEnd, so it can be too early; that costs one walk, which recomputes
    // it.
    if (now < firstEnd) return;
    std::erase_if(voices, [this](const auto& entry) { return entry.second.endsAt <= now; });
    firstEnd = std::numeric_limits<double>::infinity();
    for (const auto& [id, voice] : voices) firstEnd = std::min(firstEnd, voice.endsAt);
}

} // namespace platform
