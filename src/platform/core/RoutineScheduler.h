#pragma once
// Runs the timed routines of one runtime. Root routines live in slots, advanced in the order they
// were started; a root and every routine it awaits share one slot, and only the innermost one is
// suspended on a wait. Slots are reused, so a frame in steady state allocates nothing.
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstddef>
#include <vector>

namespace platform {

// Where the frame is; a wait for the end of the frame that begins before step (7) ends in this frame.
enum class FrameStage : uint8_t { BeforeRoutines, Routines, Render, EndOfFrame, Late };

class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(ObjectId owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(ObjectId owner);
    void StopEverything();

    // Frame steps: the runtime calls these with the current frame number and scaled time.
    void BeginFrame(uint64_t frame, double time);
    void AdvanceWaits();       // step (5): frame and seconds waits
    void AdvanceEndOfFrame();  // step (7)
    void SetStage(FrameStage stage) { this->stage = stage; }

    size_t RunningCount() const { return alive; }

    // Called by awaiters and the final awaiter of a root routine.
    void Suspend(uint32_t slot, std::coroutine_handle<> leaf, WaitKind kind, float seconds);
    void MarkFinished(uint32_t slot);

private:
    struct Slot {
        Routine root;
        std::coroutine_handle<> leaf;
        ObjectId owner;
        uint32_t generation = 0;
        WaitKind kind = WaitKind::NextFrame;
        uint64_t readyFrame = 0;
        double waitStart = 0;
        float waitSeconds = 0;
        bool alive = false;
        bool running = false;
        bool finished = false;
        bool stopRequested = false;
    };
    struct Entry {
        uint32_t slot;
        uint32_t generation;
    };

    uint32_t AllocateSlot();
    void Resume(uint32_t index);
    void Release(uint32_t index);
    bool IsDue(const Slot& slot, bool endOfFrameStep) const;
    void AdvanceEntries(bool endOfFrameStep);

    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<Entry> order;  // start order; stale entries are skipped and compacted
    uint64_t frame = 0;
    double time = 0;
    FrameStage stage = FrameStage::BeforeRoutines;
    size_t alive = 0;
};

} // namespace platform
