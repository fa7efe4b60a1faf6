#pragma once
// The developer log and the error log. Every line goes to each sink in the order the sinks were
// added; the default sink writes to stderr. Tests add a recording sink to assert what was logged.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);     // developer log
    static void Warning(std::string_view line);  // bad data with a fallback
    static void Error(std::string_view line);    // error log

    static int AddSink(Sink sink);               // returns an id for RemoveSink
    static void RemoveSink(int id);
    static void SetStderrEnabled(bool enabled);  // the default sink; tests switch it off
    static Sink FileSink(const std::string& path); // appends one line per entry
};

} // namespace platform
