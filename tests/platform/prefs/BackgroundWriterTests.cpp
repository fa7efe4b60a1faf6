#include "platform/prefs/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace platform {
namespace {

// A disk that holds each write until the test opens the gate, and records what reached it.
struct SlowDisk {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int started = 0;
    std::vector<std::string> written;
    std::string failWith;  // the failure of every write while not empty

    BackgroundWriter::Write Writer() {
        return [this](const std::string& text) {
            std::unique_lock lock(mutex);
            ++started;
            changed.notify_all();
            // Waiting releases the mutex, which lets WaitForStart and Open run while this write is
            // held. Once the gate is open, later writes pass straight through.
            changed.wait(lock, [this] { return open; });
            written.push_back(text);
            return failWith;
        };
    }
    void WaitForStart(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started >= count; });
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

TEST(BackgroundWriter, GivingNeverWaitsForTheDiskAndOnlyTheNewestWaitingTextIsWritten) {
    SlowDisk disk;
    BackgroundWriter writer(disk.Writer());
    writer.Give("first");
    disk.WaitForStart(1);  // held in the write: the next ones must not wait for it
    writer.Give("second");
    writer.Give("third");
    disk.Open();
    EXPECT_TRUE(writer.Wait().empty());
    EXPECT_EQ(disk.written, (std::vector<std::string>{"first", "third"}));
}

TEST(BackgroundWriter, OnlyTheStartOfFailingAndTheRecoveryAreHandedOver) {
    SlowDisk disk;
    disk.failWith = "disk full";
    disk.Open();
    BackgroundWriter writer(disk.Writer());
    writer.Give("a");
    EXPECT_EQ(writer.Wait(), BackgroundWriter::Changes{"disk full"});
    EXPECT_TRUE(writer.TakeChanges().empty()) << "a change is handed over once";
    writer.Give("b");
    EXPECT_TRUE(writer.Wait().empty()) << "a save that fails again is no change";
    disk.failWith.clear();
    writer.Give("c");
    EXPECT_EQ(writer.Wait(), BackgroundWriter::Changes{""}) << "working again is a change";
    writer.Give("d");
    EXPECT_TRUE(writer.Wait().empty());
    disk.failWith = "read-only";
    writer.Give("e");
    EXPECT_EQ(writer.Wait(), BackgroundWriter::Changes{"read-only"});
}

// The end is asked for while the disk still holds the first write and the last text waits, so the
// writer finds both the end and a waiting text when the disk lets it go, in every run.
TEST(BackgroundWriter, ItsEndWritesWhatStillWaits) {
    SlowDisk disk;
    {
        BackgroundWriter writer(disk.Writer());
        writer.Give("first");
        disk.WaitForStart(1);
        writer.Give("last");
        writer.Stop();
        disk.Open();
    }
    EXPECT_EQ(disk.written, (std::vector<std::string>{"first", "last"}));
}

} // namespace
} // namespace platform
