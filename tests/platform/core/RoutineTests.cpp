/*
 * Drives routines through a runtime stepped one frame at a time and checks the frame at which each
 * part of them ran. The behaviours defined first supply routines that log as they go, mostly as
 * text such as "end@2", a label and the frame count at that moment. Each test starts some of them,
 * steps the runtime and compares the whole log, so a step that runs early, late, twice or out of
 * order shows up. Stopping, destruction and exceptions are checked too, partly through the
 * runtime's count of running routines.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A behaviour whose routines note the frame at which each step ran.
class Waiter : public Behaviour {
    LIFESPAN_TYPE(Waiter)
public:
    std::vector<std::string> notes;
    void Note(const std::string& what) { notes.push_back(what + "@" + std::to_string(Time::FrameCount())); }

    // With zero frames the loop never waits, so both notes would land in the same frame. With 2,
    // started at frame 0, the notes are begin@0 and end@2.
    Routine WaitFrames(int frames) {
        Note("begin");
        for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
        Note("end");
    }
    Routine WaitSeconds(float seconds) {
        Note("begin");
        co_await Wait::Seconds(seconds);
        Note("end");
    }
    Routine Inner() {
        Note("inner-begin");
        co_await Wait::NextFrame();
        Note("inner-end");
    }
    Routine Outer() {
        Note("outer-begin");
        // The inner routine starts at once, inside the outer one, and the outer one goes on in the
        // very frame in which the inner one ends.
        co_await Inner();
        Note("outer-end");
    }
    Routine Instant() {
        Note("instant");
        co_return;
    }
    // The awaited routine finishes without waiting, so the caller goes on in the same frame and
    // the whole chain is over before StartRoutine returns.
    Routine NestedInstant() {
        co_await Instant();
        Note("after-instant");
    }
    // Takes a pointer because the handle exists only once StartRoutine has returned, which is
    // after the routine has begun to run.
    Routine StopsItself(RoutineHandle* self) {
        // This wait lets StartRoutine return and the caller store the handle before it is read
        // through the pointer.
        co_await Wait::NextFrame();
        StopRoutine(*self);
        Note("still-running-until-the-next-wait");
        co_await Wait::NextFrame();
        Note("never");
    }
    // The shared pointer is taken by value, so the routine's frame owns a copy. The use count
    // therefore tells whether that frame has been destroyed.
    Routine Guarded(std::shared_ptr<int> alive) {
        co_await Wait::Seconds(100);
        *alive += 1;
    }
    Routine Throws() {
        // Waiting first makes the exception arise while the runtime steps, not inside the call to
        // StartRoutine.
        co_await Wait::NextFrame();
        throw std::runtime_error("boom");
    }
    Routine AwaitsThrower() {
        co_await Throws();
        Note("after-throw");
    }
};
LIFESPAN_REGISTER_COMPONENT(Waiter)

class Ordered : public Behaviour {
    LIFESPAN_TYPE(Ordered)
public:
    std::vector<int> order;
    Routine Note(int id) {
        co_await Wait::NextFrame();
        order.push_back(id);
    }
};
LIFESPAN_REGISTER_COMPONENT(Ordered)

// Starts a routine during the update of frame 1 that waits twice for the end of the frame.
class LateStarter : public Behaviour {
    LIFESPAN_TYPE(LateStarter)
public:
    std::vector<uint64_t> frames;
    Routine Twice() {
        co_await Wait::EndOfFrame();
        frames.push_back(Time::FrameCount());
        // This wait begins at the end of a frame, so it lasts until the end of the next one:
        // started in frame 1, the routine records 1 and then 2.
        co_await Wait::EndOfFrame();
        frames.push_back(Time::FrameCount());
    }
    void Update() override {
        if (Time::FrameCount() == 1) StartRoutine(Twice());
    }
};
LIFESPAN_REGISTER_COMPONENT(LateStarter)

class Routines : public ::testing::Test {
protected:
    Runtime runtime;
    // Members are initialised in the order declared, so the runtime must stay above this line: the
    // object is created while a runtime exists.
    Waiter& waiter = *SceneObject::Create("waiter").AddComponent<Waiter>();
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime.StepFixed();
    }
};

TEST_F(Routines, StartRunsAtOnceUpToTheFirstWait) {
    waiter.StartRoutine(waiter.WaitFrames(2));
    EXPECT_EQ(waiter.notes, (std::vector<std::string>{"begin@0"}));
    Steps(2);
    EXPECT_EQ(waiter.notes, (std::vector<std::string>{"begin@0", "end@2"}));
}

TEST_F(Routines, SecondsCountScaledTimeFromTheStartOfTheWait) {
    struct Case {
        float seconds, timeScale;
        std::string end;
    };
    // A step is a sixtieth of a second, so 0.1 s takes 6 frames, or 12 at half speed. Zero seconds
    // still waits for one frame.
    for (const Case& c : {Case{0.1f, 1, "end@6"}, Case{0.5f, 1, "end@30"}, Case{0.1f, 0.5f, "end@12"}, Case{0, 1, "end@1"}}) {
        // Each case gets its own runtime so that its expected frame counts from 0. The 40 steps
        // below leave room for the longest case, which ends at 30.
        Runtime fresh;
        Waiter& w = *SceneObject::Create("w").AddComponent<Waiter>();
        Time::SetTimeScale(c.timeScale);
        w.StartRoutine(w.WaitSeconds(c.seconds));
        for (int i = 0; i < 40; ++i) fresh.StepFixed();
        EXPECT_EQ(w.notes.back(), c.end) << c.seconds << " s at scale " << c.timeScale;
    }
}

TEST_F(Routines, TimeScaleZeroHoldsSecondsButNotFrames) {
    Time::SetTimeScale(0);
    waiter.StartRoutine(waiter.WaitSeconds(0.05f));
    waiter.StartRoutine(waiter.WaitFrames(1));
    Steps(100);
    EXPECT_EQ(waiter.notes, (std::vector<std::string>{"begin@0", "begin@0", "end@1"}));
    Time::SetTimeScale(1);
    // None of the 100 frozen frames counted towards the wait, so the full 0.05 s, 3 frames, is
    // still to come and ends at 103.
    Steps(3);
    EXPECT_EQ(waiter.notes.back(), "end@103");
}

TEST_F(Routines, NestedRoutinesRunAtOnceAndResumeTheirCaller) {
    waiter.StartRoutine(waiter.Outer());
    waiter.StartRoutine(waiter.NestedInstant());
    EXPECT_EQ(waiter.notes, (std::vector<std::string>{"outer-begin@0", "inner-begin@0", "instant@0", "after-instant@0"}));
    Steps(1);
    EXPECT_EQ(waiter.notes.back(), "outer-end@1");
    // The instant routine, the inner one and the outer one have all been taken off the count once
    // finished.
    EXPECT_EQ(runtime.routines.RunningCount(), 0u);
}

TEST_F(Routines, RoutinesAdvanceInTheOrderTheyWereStarted) {
    auto& ordered = *SceneObject::Create("o").AddComponent<Ordered>();
    for (int id : {3, 1, 2}) ordered.StartRoutine(ordered.Note(id));
    Steps(1);
    EXPECT_EQ(ordered.order, (std::vector<int>{3, 1, 2}));
}

TEST_F(Routines, StoppingEndsARoutineWhereItIs) {
    RoutineHandle handle = waiter.StartRoutine(waiter.WaitFrames(3));
    Steps(1);
    waiter.StopRoutine(handle);
    waiter.StopRoutine(handle);  // a stale handle is ignored
    // Steps well past frame 3, where the routine would have noted its end had it kept running.
    Steps(5);
    EXPECT_EQ(waiter.notes, (std::vector<std::string>{"begin@0"}));
    EXPECT_EQ(runtime.routines.RunningCount(), 0u);
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle handle;
    // The handle is declared beforehand because the routine needs its address before there is a
    // value to put in it.
    handle = waiter.StartRoutine(waiter.StopsItself(&handle));
    Steps(3);
    EXPECT_EQ(waiter.notes, (std::vector<std::string>{"still-running-until-the-next-wait@1"}));
}

TEST_F(Routines, StopAllAndDestroyEndEveryRoutineOfTheBehaviour) {
    auto alive = std::make_shared<int>(0);
    waiter.StartRoutine(waiter.Guarded(alive));
    waiter.StartRoutine(waiter.Outer());
    waiter.StopAllRoutines();
    // Checked without a step between, as StopAllRoutines ends the routines and frees their frames
    // at once.
    EXPECT_EQ(runtime.routines.RunningCount(), 0u);
    EXPECT_EQ(alive.use_count(), 1) << "the routine's frame, and its by-value arguments, are gone";

    Waiter& other = *SceneObject::Create("other").AddComponent<Waiter>();
    other.StartRoutine(other.Guarded(alive));
    other.StartRoutine(other.Outer());
    Destroy(&other.GetSceneObject());
    // Destruction is given a step to take effect before the count is checked, unlike
    // StopAllRoutines above.
    Steps(1);
    EXPECT_EQ(runtime.routines.RunningCount(), 0u);
    EXPECT_EQ(alive.use_count(), 1);
}

TEST_F(Routines, EndOfFrameWaitsEndInTheSameFrameUnlessStartedLate) {
    auto* late = SceneObject::Create("late").AddComponent<LateStarter>();
    Steps(3);
    EXPECT_EQ(late->frames, (std::vector<uint64_t>{1, 2}));
}

TEST_F(Routines, AnExceptionEndsOnlyTheRoutineThatThrew) {
    // Must exist before the routine throws, to catch the logged message.
    testing_support::LogCapture log;
    waiter.StartRoutine(waiter.AwaitsThrower());
    Steps(2);
    // The awaiting routine is resumed in the frame of the throw, as if the inner one had ended
    // normally.
    EXPECT_EQ(waiter.notes, (std::vector<std::string>{"after-throw@1"}));
    EXPECT_TRUE(log.Contains("boom"));
}

} // namespace
