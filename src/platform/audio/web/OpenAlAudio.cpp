/*
 * Plays clips through OpenAL with one pooled source per voice. Play finds or uploads the clip's
 * buffer, takes a source whose voice is 0, starts it and stamps it with a fresh voice id; later
 * calls find the source again by that id. A source returns to the pool when Stop clears its voice
 * or when Advance finds that it no longer plays, so finished sounds make room only if Advance
 * keeps being called.
 */
#include "platform/audio/web/OpenAlAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten.h>

#include <algorithm>
#include <string>

namespace platform {
namespace {

// Browsers let a page start sound only from a touch's end, a click or a key press; the resume
// must run inside that event's handler.
EM_JS(void, lifespan_resume_audio_on_touch, (int contextId), {
    const audio = AL.contexts[contextId] && AL.contexts[contextId].audioCtx;
    if (!audio || audio.state === "running") return;
    const resume = () => {
        audio.resume();
        if (audio.state !== "running") return;
        for (const kind of ["touchend", "mouseup", "keydown"]) document.removeEventListener(kind, resume, true);
    };
    for (const kind of ["touchend", "mouseup", "keydown"]) document.addEventListener(kind, resume, true);
});

// Gives 0 for an unknown context too, so that case counts as not yet running.
EM_JS(int, lifespan_audio_running, (int contextId), {
    const audio = AL.contexts[contextId] && AL.contexts[contextId].audioCtx;
    return audio && audio.state === "running" ? 1 : 0;
});

// Emscripten's context handle is a small integer in pointer form, the same number the scripts
// above use to index AL.contexts.
int ContextId(void* context) { return static_cast<int>(reinterpret_cast<intptr_t>(context)); }

// The index fills the high 32 bits: index 3 with generation 2 gives 0x300000002. A later clip that
// reuses the index under another generation therefore gets a buffer of its own.
uint64_t ClipKey(const AudioClip& clip) { return (static_cast<uint64_t>(clip.Id().index) << 32) | clip.Id().generation; }

} // namespace

std::unique_ptr<AudioBackend> OpenOpenAlAudio() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    // A device that did not open leaves the context null as well, so one branch undoes whichever
    // steps had succeeded.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        Log::Warning("audio: the browser offers no Web Audio; the game runs silently");
        return std::make_unique<SilentAudio>();
    }
    // The listeners stay on the page until one of their events finds the context running.
    lifespan_resume_audio_on_touch(ContextId(context));
    return std::make_unique<OpenAlAudio>(device, context);
}

OpenAlAudio::OpenAlAudio(void* openDevice, void* currentContext) : device(openDevice), context(currentContext) {}

// Sources go before buffers because OpenAL refuses to delete a buffer that is still attached to a
// source, and both need the context, which is released after them.
OpenAlAudio::~OpenAlAudio() {
    for (const Source& source : sources) alDeleteSources(1, &source.name);
    for (const auto& [key, buffer] : buffers) {
        if (buffer) alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
    alcCloseDevice(static_cast<ALCdevice*>(device));
}

VoiceId OpenAlAudio::Play(const VoiceRequest& request) {
    // An effect asked for before the first touch would sound late, all at once; a loop may wait.
    if (!request.loop && !Unlocked()) return 0;
    const unsigned buffer = BufferFor(request.clip);
    // A clip without a buffer takes no source from the pool. The 0 returned here is never a live
    // voice, so passing it to Stop or SetVolume does nothing.
    Source* source = buffer ? FreeSource() : nullptr;
    if (!source) return 0;
    alSourcei(source->name, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source->name, AL_GAIN, std::clamp(request.volume, 0.0f, 1.0f));
    alSourcei(source->name, AL_LOOPING, request.loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source->name);
    source->voice = NewVoiceId();
    return source->voice;
}

void OpenAlAudio::Stop(VoiceId voice) {
    if (Source* source = SourceOf(voice)) {
        alSourceStop(source->name);
        // Frees the source at once, without waiting for Advance; from here on the old id matches
        // nothing.
        source->voice = 0;
    }
}

void OpenAlAudio::SetVolume(VoiceId voice, float volume) {
    if (Source* source = SourceOf(voice)) alSourcef(source->name, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

bool OpenAlAudio::IsPlaying(VoiceId voice) const {
    const Source* source = SourceOf(voice);
    if (!source) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source->name, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// Ids are cleared only here and in Stop, so a sound that ended by itself still occupies its source
// until this runs.
void OpenAlAudio::Advance(uint64_t, double) {
    for (Source& source : sources) {
        if (source.voice && !IsPlaying(source.voice)) source.voice = 0;
    }
}

bool OpenAlAudio::Unlocked() const { return lifespan_audio_running(ContextId(context)) != 0; }

size_t OpenAlAudio::VoicesPlaying() const {
    return static_cast<size_t>(std::count_if(sources.begin(), sources.end(), [](const Source& s) { return s.voice != 0; }));
}

OpenAlAudio::Source* OpenAlAudio::FreeSource() {
    for (Source& source : sources) {
        if (!source.voice) return &source;
    }
    if (sources.size() >= MAX_SOURCES) {
        Log::Warning("audio: all " + std::to_string(MAX_SOURCES) + " voices are busy; a sound is dropped");
        return nullptr;
    }
    Source added;
    alGenSources(1, &added.name);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    sources.push_back(added);
    // The pointer holds only until the next push_back, which may move the vector. Play uses it
    // immediately, and callers keep voice ids instead.
    return &sources.back();
}

OpenAlAudio::Source* OpenAlAudio::SourceOf(VoiceId voice) {
    return const_cast<Source*>(static_cast<const OpenAlAudio*>(this)->SourceOf(voice));
}

const OpenAlAudio::Source* OpenAlAudio::SourceOf(VoiceId voice) const {
    // Free sources also hold voice 0, so without this check an id of 0 would match one of them.
    if (voice == 0) return nullptr;
    const auto found = std::find_if(sources.begin(), sources.end(), [voice](const Source& s) { return s.voice == voice; });
    return found == sources.end() ? nullptr : &*found;
}

unsigned OpenAlAudio::BufferFor(const AudioClip& clip) {
    // The entry goes in as 0 before any check, so each failing return below leaves the failure on
    // record and its warning is logged once per clip id.
    auto [entry, fresh] = buffers.try_emplace(ClipKey(clip), 0u);
    if (!fresh) return entry->second;  // a clip that failed is not retried
    if (clip.samples.empty() || (clip.channels != 1 && clip.channels != 2)) {
        Log::Warning("audio: cannot play \"" + clip.name + "\": it has no samples in mono or stereo");
        return 0;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("audio: cannot play \"" + clip.name + "\": the browser refused its samples");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    entry->second = buffer;
    return buffer;
}

} // namespace platform
