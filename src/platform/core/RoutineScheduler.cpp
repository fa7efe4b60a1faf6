/*
 * Keeps started routines in reusable slots and resumes those whose wait is over. Start runs a
 * routine up to its first wait; Suspend then records what it waits for, and AdvanceWaits or
 * AdvanceEndOfFrame resumes it once IsDue agrees. BeginFrame must come before the advance steps,
 * because waits are measured against the frame number and time it stores.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

namespace platform {
namespace {
// A seconds wait counts as over within this margin, so that six frames of 1/60 s end a 0.1 s
// wait even when the float frame times add up to a hair less.
constexpr double WAIT_EPSILON = 1e-5;
} // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

uint32_t RoutineScheduler::AllocateSlot() {
    if (!freeSlots.empty()) {
        uint32_t index = freeSlots.back();
        freeSlots.pop_back();
        return index;
    }
    slots.emplace_back();
    // Generations start at 1 because a handle with generation 0 reads as empty.
    slots.back().generation = 1;
    return static_cast<uint32_t>(slots.size() - 1);
}

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
    if (!routine.handle || routine.handle.done()) return {};
    uint32_t index = AllocateSlot();
    Slot& slot = slots[index];
    slot.root = std::move(routine);
    slot.leaf = slot.root.handle;
    slot.owner = owner;
    slot.alive = true;
    slot.finished = false;
    slot.stopRequested = false;
    Routine::promise_type& promise = slot.root.handle.promise();
    promise.scheduler = this;
    promise.slot = index;
    order.push_back({index, slot.generation});
    ++alive;
    RoutineHandle handle{index, slot.generation};
    // The routine may end inside this call; its slot is then released and the handle returned
    // below is already stale, which Stop ignores.
    Resume(index);
    return handle;
}

void RoutineScheduler::Resume(uint32_t index) {
    slots[index].running = true;
    std::coroutine_handle<> leaf = slots[index].leaf;
    leaf.resume();  // may start routines and grow `slots`: index again afterwards
    Slot& slot = slots[index];
    slot.running = false;
    if (slot.finished || slot.stopRequested) Release(index);
}

void RoutineScheduler::Release(uint32_t index) {
    Slot& slot = slots[index];
    slot.alive = false;
    slot.leaf = {};
    ++slot.generation;
    // The routine is moved to a local so that its frames die last, after the slot is consistent
    // again: destructors of its locals may start or stop routines and grow the slots.
    Routine ended = std::move(slot.root);
    freeSlots.push_back(index);
    --alive;
    // `ended` destroys the coroutine frames here, nested routines included.
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle || handle.slot >= slots.size()) return;
    Slot& slot = slots[handle.slot];
    if (!slot.alive || slot.generation != handle.generation) return;
    if (slot.running) {
        slot.stopRequested = true;  // it is on the call stack: end it once it suspends
        return;
    }
    Release(handle.slot);
}

void RoutineScheduler::StopAll(ObjectId owner) {
    for (uint32_t i = 0; i < slots.size(); ++i) {
        if (slots[i].alive && slots[i].owner == owner) Stop({i, slots[i].generation});
    }
}

void RoutineScheduler::StopEverything() {
    for (uint32_t i = 0; i < slots.size(); ++i) {
        if (slots[i].alive) Stop({i, slots[i].generation});
    }
}

void RoutineScheduler::BeginFrame(uint64_t frameNumber, double scaledTime) {
    frame = frameNumber;
    time = scaledTime;
    stage = FrameStage::BeforeRoutines;
}

void RoutineScheduler::Suspend(uint32_t index, std::coroutine_handle<> leaf, WaitKind kind, float seconds) {
    Slot& slot = slots[index];
    slot.leaf = leaf;
    slot.kind = kind;
    slot.waitStart = time;
    slot.waitSeconds = seconds;
    bool endOfThisFrame = kind == WaitKind::EndOfFrame && stage < FrameStage::EndOfFrame;
    // An end-of-frame wait begun in frame 10 before step (7) is ready in frame 10, and one begun
    // during that step in frame 11. Other waits need at least the next frame, even a wait of zero
    // seconds.
    slot.readyFrame = endOfThisFrame ? frame : frame + 1;
}

// Only sets a flag: the routine is still on the call stack here, so Resume frees it after control
// returns.
void RoutineScheduler::MarkFinished(uint32_t index) { slots[index].finished = true; }

bool RoutineScheduler::IsDue(const Slot& slot, bool endOfFrameStep) const {
    if (!slot.alive || slot.running || slot.finished || slot.readyFrame > frame) return false;
    if (endOfFrameStep) return slot.kind == WaitKind::EndOfFrame;
    if (slot.kind == WaitKind::NextFrame) return true;
    return slot.kind == WaitKind::Seconds && time - slot.waitStart >= slot.waitSeconds - WAIT_EPSILON;
}

void RoutineScheduler::AdvanceEntries(bool endOfFrameStep) {
    const size_t count = order.size();  // routines started during this step wait for a later one
    for (size_t i = 0; i < count; ++i) {
        // Copied, because a resumed routine may start others and reallocate the order list.
        Entry entry = order[i];
        const Slot& slot = slots[entry.slot];
        if (slot.generation == entry.generation && IsDue(slot, endOfFrameStep)) Resume(entry.slot);
    }
    std::erase_if(order, [this](const Entry& e) {
        return slots[e.slot].generation != e.generation || !slots[e.slot].alive;
    });
}

void RoutineScheduler::AdvanceWaits() {
    stage = FrameStage::Routines;
    AdvanceEntries(false);
}

void RoutineScheduler::AdvanceEndOfFrame() {
    stage = FrameStage::EndOfFrame;
    AdvanceEntries(true);
}

} // namespace platform
