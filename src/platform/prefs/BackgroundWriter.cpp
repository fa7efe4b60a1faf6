/*
 * One mutex guards the state shared between the owner's calls and the thread in Run, which sleeps
 * on `woken` until a text or a stop arrives and signals `idle` after each write.
 */
#include "platform/prefs/BackgroundWriter.h"

#include <utility>

namespace platform {

BackgroundWriter::BackgroundWriter(Write writeText) : write(std::move(writeText)), thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    Stop();
    thread.join();
}

void BackgroundWriter::Stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    woken.notify_one();
}

void BackgroundWriter::Give(std::string text) {
    {
        std::lock_guard lock(mutex);
        waiting = std::move(text);
    }
    woken.notify_one();
}

BackgroundWriter::Changes BackgroundWriter::Wait() {
    std::unique_lock lock(mutex);
    // Run empties `waiting` before it writes, so `writing` covers the text still on its way to
    // disk.
    idle.wait(lock, [this] { return !waiting && !writing; });
    return std::exchange(changes, {});
}

BackgroundWriter::Changes BackgroundWriter::TakeChanges() {
    std::lock_guard lock(mutex);
    return std::exchange(changes, {});
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        woken.wait(lock, [this] { return waiting || stopping; });
        if (!waiting) return;  // stopping, with everything written
        const std::string text = std::move(*waiting);
        waiting.reset();
        writing = true;
        lock.unlock();
        // Runs unlocked, so Give can replace `waiting` during a slow write.
        std::string failure = write(text);
        lock.lock();
        writing = false;
        // True only when the outcome flips: after a success, a first failure is noted, a second is
        // not, and the next empty result is.
        if (failure.empty() == failing) {
            failing = !failure.empty();
            changes.push_back(std::move(failure));
        }
        idle.notify_all();
    }
}

} // namespace platform
