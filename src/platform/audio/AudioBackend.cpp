#include "platform/audio/AudioBackend.h"

namespace platform {

VoiceId AudioBackend::NewVoiceId() {
    static VoiceId last = 0;  // the frame loop is the only caller: one thread
    return ++last;
}

} // namespace platform
