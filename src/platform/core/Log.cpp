/*
 * Sends each line to stderr, if enabled, and then to the registered sinks. All calls share one
 * state object, and nothing here locks it.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
};

// Built on first use, so logging works even while other static objects are being constructed.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    }
    return "";
}

void Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    if (state.stderrEnabled) {
        // A string_view need not end in a null, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
    // A sink may add or remove sinks; walk a copy.
    std::vector<SinkEntry> sinks = state.sinks;
    // A sink removed during this walk still gets the current line; one added gets the next.
    for (const SinkEntry& entry : sinks) entry.sink(level, line);
}

} // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

int Log::AddSink(Sink sink) {
    LogState& state = State();
    state.sinks.push_back({state.nextId, std::move(sink)});
    // Ids count up and are not reused, so removing an old id cannot hit a newer sink.
    return state.nextId++;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

Log::Sink Log::FileSink(const std::string& path) {
    // Shared because std::function must be copyable and a stream is not; every copy of the sink
    // writes to the same open file.
    auto file = std::make_shared<std::ofstream>(path, std::ios::app);
    return [file](LogLevel level, std::string_view line) {
        *file << Prefix(level) << line << '\n';
        file->flush();
    };
}

} // namespace platform
