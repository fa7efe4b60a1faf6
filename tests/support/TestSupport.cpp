/*
 * Gives headless tests their own folder, log record and engine, and undoes the first two in
 * destructors. A TestWorld passes its temporary folder to the engine and swaps in recording audio,
 * so a test steps frames and then reads what was played. Log lines reach a capture through a sink
 * that points back at it, so they are gathered just while it lives.
 */
#include "support/TestSupport.h"

#include "platform/audio/RecordingAudio.h"
#include "platform/haptics/RecordingHaptics.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

// The process id keeps parallel runs apart and the counter keeps folders within one run apart. A
// folder left by an earlier process with the same id is cleared first.
TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path = (fs::temp_directory_path() / ("lifespan-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++))).string();
    fs::remove_all(path);
    fs::create_directories(path);
}

TempDir::~TempDir() {
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the process.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempDir::Write(const std::string& relative, const std::string& text) const {
    fs::path file = fs::path(path) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

LogCapture::LogCapture() {
    platform::Log::SetStderrEnabled(false);
    sinkId = platform::Log::AddSink([this](platform::LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
}

LogCapture::~LogCapture() {
    platform::Log::RemoveSink(sinkId);
    platform::Log::SetStderrEnabled(true);
}

bool LogCapture::Contains(const std::string& fragment) const {
    for (const auto& [level, line] : lines) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(platform::LogLevel level) const {
    int count = 0;
    for (const auto& entry : lines) count += entry.first == level;
    return count;
}

std::string LogCapture::All() const {
    std::string all;
    for (const auto& entry : lines) all += entry.second + "\n";
    return all;
}

// `user` is declared before `engine`, so the folder exists when the engine is built and outlives
// it.
TestWorld::TestWorld(std::string dataDir, uint64_t seed) : engine({dataDir, user.Path(), 1.0f / 60.0f, seed}) {
    engine.SetAudio(std::make_unique<platform::RecordingAudio>());
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.runtime.StepFixed();
}

platform::RecordingAudio& TestWorld::RecordedAudio() {
    if (auto* recording = dynamic_cast<platform::RecordingAudio*>(&engine.audio.Backend())) return *recording;
    engine.SetAudio(std::make_unique<platform::RecordingAudio>());
    return static_cast<platform::RecordingAudio&>(engine.audio.Backend());
}

platform::RecordingHaptics& TestWorld::RecordHaptics() {
    auto recording = std::make_unique<platform::RecordingHaptics>();
    // The reference is taken before the move, since `recording` is null afterwards.
    platform::RecordingHaptics& installed = *recording;
    engine.SetHaptics(std::move(recording));
    return installed;
}

void LimitFileSizes(long long bytes) {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Just the soft limit changes; the hard one stays as the ceiling to which a later negative
    // call returns.
    limit.rlim_cur = bytes < 0 ? limit.rlim_max : static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace testing_support
