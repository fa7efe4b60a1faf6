#pragma once
// Keeps the process's standard error quiet for as long as it lives. Opening an audio device makes
// ALSA print its own search for a sound card straight to file descriptor 2, where our log cannot
// reach it; the game says in one line of its own what became of the device.
namespace platform {

class QuietStderr {
public:
    QuietStderr();   // what was written to stderr before is flushed out first
    ~QuietStderr();  // stderr is given back as it was
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved = -1;  // the real stderr while it is silenced; -1 when it could not be
};

} // namespace platform
