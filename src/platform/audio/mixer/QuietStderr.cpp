/*
 * Points file descriptor 2 at /dev/null on construction and back at a saved duplicate on
 * destruction; if opening or duplicating fails, stderr is left alone.
 */
#include "platform/audio/mixer/QuietStderr.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    saved = dup(STDERR_FILENO);
    if (saved >= 0 && dup2(nowhere, STDERR_FILENO) < 0) {
        close(saved);
        saved = -1;
    }
    // Descriptor 2 keeps /dev/null open by itself now.
    close(nowhere);
}

QuietStderr::~QuietStderr() {
    if (saved < 0) return;
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
}

} // namespace platform
