#pragma once
// Timed routines: C++20 coroutines that span frames.
//
//   Routine Stretcher::RunUp() {
//       co_await Wait::Seconds(0.1f);        // resumes once 0.1 scaled seconds have passed
//       co_await Wait::NextFrame();          // resumes in the next frame's routine step
//       co_await AnimateSomething(...);      // runs another routine nested, resumes when it ends
//   }
//   handle = behaviour->StartRoutine(RunUp());
//
// A Routine does nothing until it is started on a behaviour (StartRoutine runs it at once, in the
// same call, up to its first wait) or awaited from a running routine. Routine functions take their
// parameters by value and are member or free functions, never capturing lambdas: a lambda's
// captures die before the routine does. This is the one header of ours that includes <coroutine>.
#include "platform/core/PooledAllocator.h"

#if __has_include(<coroutine>)
#include <coroutine>
#else
// The web toolchain's C++ library (clang 14) still has the coroutines only as the Coroutines TS
// named them; the language feature is the same.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
} // namespace std
#endif
#include <cstddef>
#include <cstdint>
#include <utility>

namespace platform {

class RoutineScheduler;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;  // shared by a root routine and the routines it awaits
        uint32_t slot = 0;
        std::coroutine_handle<> continuation;   // the awaiting routine, for nested routines

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from the pooled blocks that objects are made of: tweens and the tutorial
        // hand start and end routines all the time, which would otherwise go to the heap.
        static void* operator new(std::size_t size) { return TakePooledBlock(size); }
        static void operator delete(void* frame, std::size_t size) { GivePooledBlock(frame, size); }
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }

    NestedAwaiter operator co_await() && noexcept { return {handle}; }
    NestedAwaiter operator co_await() & noexcept { return {handle}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

enum class WaitKind : uint8_t { NextFrame, Seconds, EndOfFrame };

struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

struct Wait {
    static WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }          // step (5) of the next frame
    static WaitAwaiter Seconds(float s) { return {WaitKind::Seconds, s}; }    // scaled seconds
    static WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame}; }        // step (7)
};

// Names a started routine for StopRoutine; stale handles are ignored.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
};

} // namespace platform
