/*
 * Pins down the order in which the runtime wakes, starts, steps, hides and destroys objects and
 * their components. Probe components and hooks append lines such as "Update:probe" to one shared
 * journal, and the tests compare it with an exact list, so a missing, extra or misplaced call
 * fails. Many tests clear the journal after their setup, to leave only the calls under test. Time
 * moves only when a test steps the runtime.
 */
#include "support/Recorder.h"
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;
using testing_support::EarlyRecorder;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    // The journal is shared between tests, and a runtime that ends can still write to it after a
    // test body is over, so it is emptied before each test instead of after.
    void SetUp() override { Journal().clear(); }
    // The object is live from the start, so adding the Recorder already journals its Awake and
    // OnEnable.
    SceneObject& Make(const std::string& name) {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<Recorder>();
        return object;
    }
    Runtime runtime;
};

// Behaviour whose per-frame step starts a routine and notes the routine's and the frame's steps.
class StepProbe : public Recorder {
    LIFESPAN_TYPE(StepProbe)
public:
    void Update() override {
        Note("Update");
        // Routines are started in the first Update only, so the second frame shows the old one
        // resuming and not a new one beginning.
        if (!started) {
            started = true;
            StartRoutine(Tick());
            StartRoutine(EndOfFrameTick());
        }
    }
    // Notes one line on each side of the wait, which shows where in a frame a routine begins and
    // where it resumes.
    Routine Tick() {
        Note("routine-start");
        co_await Wait::NextFrame();
        Note("routine-resumed");
    }
    // Notes nothing before its wait, so its single line marks the end of the frame in which it was
    // started.
    Routine EndOfFrameTick() {
        co_await Wait::EndOfFrame();
        Note("end-of-frame");
    }
    bool started = false;
};
LIFESPAN_REGISTER_COMPONENT(StepProbe)

// A behaviour with no per-frame step of its own.
class QuietProbe : public Behaviour {
    LIFESPAN_TYPE(QuietProbe)
};
LIFESPAN_REGISTER_COMPONENT(QuietProbe)

// A plain component (no behaviour) that notes when it joins and leaves a live scene.
class DetachProbe : public Component {
    LIFESPAN_TYPE(DetachProbe)
public:
    void OnAttach() override { Note("OnAttach"); }
    void OnDetach() override { Note("OnDetach"); }
    // Writes the same "event:object" form as the Recorder's lines, so both can stand in one
    // expected list.
    void Note(const std::string& what) { Journal().push_back(what + ":" + GetSceneObject().name); }
};
LIFESPAN_REGISTER_COMPONENT(DetachProbe)

class JournalSystem : public FrameSystem {
public:
    // Shows when the runtime lets go of its systems, compared with the objects' own last calls.
    ~JournalSystem() override { Journal().push_back("system ended"); }
    void Step() override { Journal().push_back("system"); }
};

TEST_F(Lifecycle, OneFrameRunsItsStepsInOrder) {
    SceneObject& object = SceneObject::Create("probe");
    object.AddComponent<StepProbe>();
    runtime.System<JournalSystem>();
    // The three hooks stand in for input, physics contacts and drawing, so their places in the
    // frame can be read from the journal.
    runtime.readInput = [] { Journal().push_back("input"); };
    runtime.deliverContacts = [] { Journal().push_back("contacts"); };
    runtime.render = [] { Journal().push_back("render"); };
    runtime.StepFixed();
    runtime.StepFixed();
    // The first frame has a Start and the second does not. A routine begins within the Update that
    // starts it, but one waiting for the next frame resumes later in that frame, after the systems
    // and before rendering.
    const std::vector<std::string> expected{
        "Awake:probe", "OnEnable:probe",
        "input", "Start:probe", "contacts", "Update:probe", "routine-start:probe", "system", "render", "end-of-frame:probe",
        "input", "contacts", "Update:probe", "system", "routine-resumed:probe", "render"};
    EXPECT_EQ(Journal(), expected);
}

// One system of a kind per runtime, ended after the last object so that leaving it from
// OnDisable is always safe.
TEST_F(Lifecycle, AFrameSystemIsMadeOnceAndEndedAfterTheObjects) {
    {
        Runtime inner;
        SceneObject& object = SceneObject::Create("probe");
        object.AddComponent<Recorder>();
        // Asking again for the same type returns the system already made.
        EXPECT_EQ(&inner.System<JournalSystem>(), &inner.System<JournalSystem>());
        // Drops the lines from waking, so that the journal holds only what the end of `inner`
        // writes.
        Journal().clear();
    }
    const std::vector<std::string> expected{"OnDisable:probe", "OnDestroy:probe", "system ended"};
    EXPECT_EQ(Journal(), expected);
}

TEST_F(Lifecycle, StartWaitsUntilTheObjectIsShownAndRunsByExecutionOrder) {
    SceneObject& hidden = SceneObject::Create("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>();  // no Awake while hidden
    Make("plain");
    SceneObject& early = SceneObject::Create("early");
    early.AddComponent<EarlyRecorder>();
    Journal().clear();
    runtime.StepFixed();
    // Start follows execution order, so "early" comes before "plain" although it was made later.
    // Update follows the order in which the components were added.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Start:early", "Start:plain", "Update:plain", "Update:early"}));
    Journal().clear();
    // Awake was held back while the object was hidden and now comes together with OnEnable, before
    // the next frame. Start waits for that frame.
    hidden.SetActive(true);
    runtime.StepFixed();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:hidden", "OnEnable:hidden", "Start:hidden", "Update:hidden",
                                                   "Update:plain", "Update:early"}));
}

// However many frames pass first, each way of becoming shown leads to a Start in the next frame.
TEST_F(Lifecycle, StartComesAfterQuietFramesWhenEnabledOrMovedUnderAShownParent) {
    SceneObject& switchedOff = Make("switched-off");
    // Switched off before any frame has run, so its Start is still owed.
    switchedOff.GetComponent<Recorder>()->SetEnabled(false);
    SceneObject& hiddenParent = SceneObject::Create("hidden-parent");
    hiddenParent.SetActive(false);
    SceneObject& moved = Make("moved");
    // Hidden through its new parent instead of by its own flag, again before its first Start.
    moved.GetTransform().SetParent(&hiddenParent.GetTransform());
    SceneObject& shownParent = SceneObject::Create("shown-parent");
    // Several frames without a Start: the runtime must still remember both behaviours afterwards.
    for (int frame = 0; frame < 3; ++frame) runtime.StepFixed();
    Journal().clear();

    switchedOff.GetComponent<Recorder>()->SetEnabled(true);
    runtime.StepFixed();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnEnable:switched-off", "Start:switched-off", "Update:switched-off"}));
    // Lets one ordinary frame pass, so the next list shows only what moving the other object
    // causes.
    runtime.StepFixed();
    Journal().clear();

    moved.GetTransform().SetParent(&shownParent.GetTransform());
    runtime.StepFixed();
    // The new parent is shown, so the move alone enables the behaviour. "switched-off" had its
    // Start two frames ago and only updates.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnEnable:moved", "Start:moved", "Update:switched-off", "Update:moved"}));
}

// A tree built aside (as a copy or a loader builds one) wakes as a whole once attached: every
// shown behaviour, parents before children, and none under a hidden object.
TEST_F(Lifecycle, AnAttachedTreeWakesEveryShownBehaviourInTreeOrder) {
    // These objects are made outside the scene, so adding a Recorder does not wake it yet.
    auto node = [](const std::string& name) {
        auto object = std::make_unique<SceneObject>(name);
        object->AddComponent<Recorder>();
        return object;
    };
    auto root = node("root");
    SceneObject& a = root->AdoptChild(node("a"));
    a.AdoptChild(node("a1"));
    SceneObject& hidden = root->AdoptChild(node("hidden"));
    hidden.SetActive(false);
    hidden.AdoptChild(node("under-hidden"));
    root->AdoptChild(node("b"));
    // Hands the whole tree over to the runtime; the wake calls expected below come from this one
    // step.
    runtime.Attach(std::move(root));
    // Depth first: "a1" follows its parent "a" and comes before "b". Neither "hidden" nor its
    // child appears.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:root", "OnEnable:root", "Awake:a", "OnEnable:a", "Awake:a1",
                                                   "OnEnable:a1", "Awake:b", "OnEnable:b"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndTakesTheSubtree) {
    SceneObject& parent = Make("parent");
    SceneObject& child = Make("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    // A Ref turns empty when its target is destroyed, so these two show the moment of destruction
    // without touching freed objects.
    Ref<SceneObject> parentRef(&parent), childRef(&child);
    runtime.StepFixed();
    Journal().clear();
    // Only marks the object. It and its child still get their Update in the coming frame and go
    // when that frame ends.
    Destroy(&parent);
    EXPECT_TRUE(parentRef);
    runtime.StepFixed();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // The parent's OnDisable and OnDestroy both come before the child's first call.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Update:parent", "Update:child", "OnDisable:parent", "OnDestroy:parent",
                                                   "OnDisable:child", "OnDestroy:child"}));
}

// A lone piece, one with a behaviour and a small tree, attached under a live parent: every
// component joins the scene, in tree order, before any behaviour wakes.
TEST_F(Lifecycle, AttachingCallsOnAttachOfEveryComponentInTreeOrder) {
    struct Case {
        const char* name;
        bool withBehaviour;
        bool withChild;
        std::vector<std::string> expected;
    };
    // In the "awake" case the Recorder is added before the probe, yet OnAttach is expected first,
    // because joining the scene is finished before anything wakes.
    const Case cases[] = {
        {"lone", false, false, {"OnAttach:lone"}},
        {"awake", true, false, {"OnAttach:awake", "Awake:awake", "OnEnable:awake"}},
        {"tree", false, true, {"OnAttach:tree", "OnAttach:child"}},
    };
    Transform& holder = SceneObject::Create("holder").GetTransform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto piece = std::make_unique<SceneObject>(c.name);
        if (c.withBehaviour) piece->AddComponent<Recorder>();
        piece->AddComponent<DetachProbe>();
        if (c.withChild) piece->AdoptChild(std::make_unique<SceneObject>("child")).AddComponent<DetachProbe>();
        // Removes the lines of the previous case, since the cases share one runtime and one
        // journal.
        Journal().clear();
        SceneObject& attached = runtime.Attach(std::move(piece), &holder);
        EXPECT_TRUE(attached.IsLive());
        EXPECT_EQ(Journal(), c.expected);
    }
}

// Every behaviour of the subtree ends before any component is detached; both go depth first,
// parents before children, whether or not an object has children or behaviours of its own.
TEST_F(Lifecycle, DestroyingATreeEndsEveryBehaviourBeforeDetachingAnyComponent) {
    auto node = [](const std::string& name, bool withBehaviour) {
        auto object = std::make_unique<SceneObject>(name);
        if (withBehaviour) object->AddComponent<Recorder>();
        object->AddComponent<DetachProbe>();
        return object;
    };
    auto root = node("root", true);
    root->AdoptChild(node("leaf1", false));
    // AdoptChild returns the child, so "leaf2" ends up under "mid". With no behaviour on "mid",
    // the walk has to pass through it to find the one below.
    root->AdoptChild(node("mid", false)).AdoptChild(node("leaf2", true));
    root->AdoptChild(node("leaf3", true));
    SceneObject& attached = runtime.Attach(std::move(root));
    Journal().clear();
    DestroyImmediate(&attached);
    // The three behaviours end first, each with OnDisable and OnDestroy, and then the five probes
    // detach in the same tree order.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnDisable:root", "OnDestroy:root", "OnDisable:leaf2", "OnDestroy:leaf2",
                                                   "OnDisable:leaf3", "OnDestroy:leaf3", "OnDetach:root", "OnDetach:leaf1",
                                                   "OnDetach:mid", "OnDetach:leaf2", "OnDetach:leaf3"}));
}

// Destroying one component leaves the object's other behaviours to end with the object.
TEST_F(Lifecycle, AnObjectsRemainingBehavioursEndAfterOneOfItsComponentsIsDestroyed) {
    struct Case {
        const char* name;
        bool firstIsBehaviour;
        std::vector<std::string> expected;  // once the first component is gone and the object is destroyed
    };
    // In the first case the only DetachProbe is the component destroyed early, so no OnDetach is
    // expected with the object. In the second the probe is still there and detaches last.
    const Case cases[] = {
        {"plain-gone", false, {"OnDisable:plain-gone", "OnDestroy:plain-gone"}},
        {"behaviour-gone", true, {"OnDisable:behaviour-gone", "OnDestroy:behaviour-gone", "OnDetach:behaviour-gone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = SceneObject::Create(c.name);
        // Both branches need one common type, hence the cast to Component.
        Component& first = c.firstIsBehaviour ? static_cast<Component&>(*object.AddComponent<Recorder>())
                                              : *object.AddComponent<DetachProbe>();
        // Puts a plain component between the two behaviours, so removing the first one changes the
        // position of what follows.
        if (c.firstIsBehaviour) object.AddComponent<DetachProbe>();
        object.AddComponent<Recorder>();
        DestroyImmediate(&first);
        // The first component's own last calls are not under test, so they are dropped.
        Journal().clear();
        DestroyImmediate(&object);
        EXPECT_EQ(Journal(), c.expected);
    }
}

TEST_F(Lifecycle, DestroyImmediateEmptiesReferencesAtOnce) {
    SceneObject& object = Make("gone");
    Ref<Recorder> recorder(object.GetComponent<Recorder>());
    DestroyImmediate(&object);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(recorder.Get(), nullptr);
    runtime.StepFixed();  // nothing left to run
    // The last line is still the one from destruction, so the frame after it added nothing.
    EXPECT_EQ(Journal().back(), "OnDestroy:gone");
}

TEST_F(Lifecycle, HidingAndShowingNotifiesOnlyOnChange) {
    SceneObject& parent = Make("parent");
    SceneObject& child = Make("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    // The child is now hidden by its own flag, apart from whatever happens to its parent.
    child.SetActive(false);
    Journal().clear();
    parent.SetActive(false);  // the child was hidden already
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnDisable:parent"}));
    Journal().clear();
    child.SetActive(true);    // still under a hidden parent
    EXPECT_TRUE(Journal().empty());
    // Both are shown again by this one call, the parent before the child.
    parent.SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnEnable:parent", "OnEnable:child"}));
}

TEST_F(Lifecycle, BehavioursMadeDuringAFrameStartInTheNext) {
    struct Spawner : Recorder {
        void Update() override {
            Note("Update");
            // Spawns once, so the second frame has a single "late" object to follow.
            if (!spawned) {
                spawned = true;
                SceneObject::Create("late").AddComponent<Recorder>();
            }
        }
        bool spawned = false;
    };
    SceneObject::Create("spawner").AddComponent(std::make_unique<Spawner>());
    Journal().clear();
    runtime.StepFixed();
    // The new behaviour wakes inside the spawner's Update but gets neither Start nor Update in
    // this frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Start:spawner", "Update:spawner", "Awake:late", "OnEnable:late"}));
    Journal().clear();
    runtime.StepFixed();
    // "late" starts before any Update of the frame and updates after the spawner, which was added
    // first.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Start:late", "Update:spawner", "Update:late"}));
}

// A step may destroy, at once, itself and behaviours later in the loop: those are not called.
TEST_F(Lifecycle, AStepThatDestroysAtOnceSkipsWhatIsGone) {
    struct Destroyer : Recorder {
        void Update() override {
            Note("Update");
            // `later` has not had its turn in this frame, so its Update must be skipped.
            DestroyImmediate(later);
            // Has to come after the use of `later`, which is a member of the component this call
            // brings to an end.
            DestroyImmediate(&GetSceneObject());
        }
        SceneObject* later = nullptr;
    };
    auto destroyer = std::make_unique<Destroyer>();
    // Ownership moves to the object below, so a reference is kept for filling in `later` once that
    // object exists.
    Destroyer& first = *destroyer;
    SceneObject::Create("first").AddComponent(std::move(destroyer));
    Make("kept");
    // Made last, so the loop's order is "first", "kept", "later", with a survivor between the two
    // that go.
    first.later = &Make("later");
    runtime.StepFixed();
    runtime.StepFixed();
    std::vector<std::string> updates;
    for (const std::string& entry : Journal()) {
        if (entry.starts_with("Update:")) updates.push_back(entry);
    }
    // Over two frames "first" updates once, "later" not at all, and "kept" both times, so the
    // removals neither skip nor repeat it.
    EXPECT_EQ(updates, (std::vector<std::string>{"Update:first", "Update:kept", "Update:kept"}));
}

TEST_F(Lifecycle, BehavioursWithoutAStepOfTheirOwnLeaveTheLoopAndTheRestKeepTheirOrder) {
    const char* const stepperNames[] = {"s0", "s3", "s6", "s9"};
    std::vector<SceneObject*> steppers;
    for (int i = 0; i < 12; ++i) {
        SceneObject::Create("quiet").AddComponent<QuietProbe>();
        // A stepper follows the quiet objects numbered 0, 3, 6 and 9, and dividing by 3 gives its
        // place in the name list.
        if (i % 3 == 0) steppers.push_back(&Make(stepperNames[i / 3]));
    }
    for (int frame = 0; frame < 3; ++frame) runtime.StepFixed();  // the quiet ones have left by now
    Journal().clear();
    runtime.StepFixed();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Update:s0", "Update:s3", "Update:s6", "Update:s9"}));

    // Removes "s3" from the middle and adds one at the end, to see that a changed list keeps its
    // order too.
    Destroy(steppers[1]);
    Make("late");
    // The destroyed object still updates in this frame and the new one has its Start here, so the
    // following frame is the one compared.
    runtime.StepFixed();
    Journal().clear();
    runtime.StepFixed();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Update:s0", "Update:s6", "Update:s9", "Update:late"}));
}

TEST_F(Lifecycle, TimeScaleScalesFrameTimeAndTimeSinceStart) {
    // Runs at the normal scale and adds the full 0.5 s to the time since start.
    runtime.Step(0.5f);
    Time::SetTimeScale(0.5f);
    // The same 0.5 s now counts as 0.25 s of scaled time, which brings the total to 0.75 s. The
    // unscaled value stays at 0.5.
    runtime.Step(0.5f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.75f);
    EXPECT_EQ(Time::FrameCount(), 2u);
}

} // namespace
