#pragma once
// Writes texts on a thread of its own, so that the frame loop never waits for a disk (in a
// browser, which has no threads here, at once: web/BackgroundWriter.cpp): a flush to
// disk takes a millisecond on a good disk and far longer on a busy one or a phone's flash, more
// than a frame may lose. Only the newest text given waits to be written; one given before it and
// not written yet is dropped, since each text stands for the whole store. When writing starts to
// fail, and when it works again, the writer keeps a note for the owner to report on its own
// thread: a full disk makes every write fail, and one line per write would flood the log.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class BackgroundWriter {
public:
    using Write = std::function<std::string(const std::string& text)>;  // empty, or what failed
    using Changes = std::vector<std::string>;  // what failed when writing began to fail; "" when it works again

    explicit BackgroundWriter(Write write);
    ~BackgroundWriter();  // writes the text that still waits, then stops
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Give(std::string text);  // returns at once
    // No more texts: the thread ends once what waits is written. Returns at once; the end calls
    // it and then waits for the thread, and a test calls it first to hold that moment still.
    void Stop();
    // Blocks until nothing waits or is being written. Both give the changes since the last ask.
    Changes Wait();
    Changes TakeChanges();

private:
    void Run();

    Write write;
    std::mutex mutex;
    std::condition_variable woken, idle;
    std::optional<std::string> waiting;
    bool writing = false;
    bool stopping = false;
    bool failing = false;
    Changes changes;
    std::thread thread;  // last, so that it starts once everything it uses is made
};

} // namespace platform
