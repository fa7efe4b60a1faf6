#pragma once
// Helpers for headless tests: a temporary folder, a log capture, and a test world (an Engine on a
// temporary user folder with a fixed frame time and seed).
#include "platform/Engine.h"
#include "platform/core/Log.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class RecordingAudio;
class RecordingHaptics;
}

namespace testing_support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& Path() const { return path; }
    std::string File(const std::string& relative) const { return path + "/" + relative; }
    void Write(const std::string& relative, const std::string& text) const;  // makes folders as needed

private:
    std::string path;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    bool Contains(const std::string& fragment) const;
    int Count(platform::LogLevel level) const;
    std::string All() const;
    std::vector<std::pair<platform::LogLevel, std::string>> lines;

private:
    int sinkId;
};

// The whole file at `path`, byte for byte; empty when it cannot be read.
std::string ReadText(const std::string& path);

// Limits the size of every file this process writes, as a full disk would: a write that would
// cross `bytes` writes up to it, the next fails with EFBIG. A negative number lifts the limit.
void LimitFileSizes(long long bytes);

struct TestWorld {
    explicit TestWorld(std::string dataDir = platform::EngineOptions::DefaultDataDir(), uint64_t seed = 1);
    void Step(int frames = 1);
    // The engine's audio journal: installed at the start, and again if another backend replaced it.
    platform::RecordingAudio& RecordedAudio();
    platform::RecordingHaptics& RecordHaptics();  // installs a recording vibrator on the engine and returns it

    TempDir user;
    platform::Engine engine;
};

} // namespace testing_support
