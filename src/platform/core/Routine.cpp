/*
 * Passes control between nested coroutines and the scheduler. Awaiting a routine jumps into it and
 * records the awaiting one as its continuation, a wait gives the innermost handle to the
 * scheduler, and an ending routine jumps back to its continuation or, at the root, marks the slot
 * finished.
 */
#include "platform/core/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"

#include <cassert>
#include <exception>
#include <string>

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    // No exception may escape the frame loop: the routine ends here, its awaiting routine goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("a timed routine ended with an exception: ") + e.what());
    } catch (...) {
        Log::Error("a timed routine ended with an unknown exception");
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) return promise.continuation;
    if (promise.scheduler) promise.scheduler->MarkFinished(promise.slot);
    // Returns control to the scheduler's Resume, which sees the finished flag and releases the
    // slot.
    return std::noop_coroutine();
}

// The child takes over the parent's slot number, so a wait inside it replaces the slot's leaf and
// the scheduler later resumes the child directly.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& inner = child.promise();
    inner.scheduler = parent.promise().scheduler;
    inner.slot = parent.promise().slot;
    inner.continuation = parent;
    return child;
}

void WaitAwaiter::await_suspend(Routine::Handle waiting) const noexcept {
    Routine::promise_type& promise = waiting.promise();
    assert(promise.scheduler && "a routine waits outside a scheduler: start it with StartRoutine");
    promise.scheduler->Suspend(promise.slot, waiting, kind, seconds);
}

} // namespace platform
