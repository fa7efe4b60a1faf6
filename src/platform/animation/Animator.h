#pragma once
// Plays an animation controller on its object: one current state at a time, advanced by the
// scaled frame time times `speed`, its tracks written to the parts they name each frame.
// SetTrigger takes the controller's transition for that trigger from the current state (or from
// any state); a trigger without one does nothing. Switching the animator off (SetEnabled(false))
// freezes the pose where it is.
//
// Each state's tracks are paired with the parts their paths name when it is first applied after
// a change of state, so a frame does no string work; a part's rest pose is recorded the first
// time a track writes it. The pairs live in pooled memory and copy no path, so a spawned figure
// takes nothing from the heap to pose. A controller is read as it is when a state is entered:
// change its states before it plays, or call Rebind after changing them.
//
// With cullBehindCamera set, the parts are left unwritten while the object stands more than
// CULL_DISTANCE behind every camera that draws it (a walking crowd behind the flying baby's
// camera). Its clock runs on, and the pose it skipped is written before the object can be seen
// again, before its state changes and when it is switched off, so every pose that can be seen
// is the one it would have been.
//
// With lowRateWhenFar set, an object farther than FAR_DISTANCE from every camera that draws it is
// posed every second frame, and beyond VERY_FAR_DISTANCE every fourth, the animators taking turns
// so that each frame poses a share of a far crowd. Its clock runs on at the full rate, and a
// change of state starts from the pose reached, as when culled; on screen such a figure is a few
// dozen pixels tall and moves at 30 or 15 poses a second.
#include "platform/animation/AnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PooledAllocator.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace platform {

class Animator final : public Behaviour {
    LIFESPAN_TYPE(Animator)
public:
    float speed = 1;  // playback speed; stays as set until changed
    bool cullBehindCamera = false;
    static constexpr float CULL_DISTANCE = 20;  // world units behind a camera's plane; more than any character's reach
    bool lowRateWhenFar = false;
    static constexpr float FAR_DISTANCE = 40;       // world units from the nearest camera
    static constexpr float VERY_FAR_DISTANCE = 80;

    void SetTrigger(const std::string& trigger);
    void Play(const std::string& stateName, int layer = 0);  // only layer 0 exists
    const std::string& CurrentStateName() const { return currentState; }
    float CurrentStateLength(int layer = 0) const;  // seconds at the current speed
    float CurrentStateTime() const { return stateTime; }

    AnimatorController* Controller() const { return controller.Get(); }
    void SetController(AnimatorController* newController);  // starts its default state
    // Back to the default state and the parts' poses from when they were first bound.
    void Rebind();

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Binding {
        Ref<Transform> part;
        Vector3 restPosition, restEuler, restScale;
    };
    struct BoundTrack {
        const AnimationTrack* track;
        Ref<Transform> part;  // empty when the path names nothing
    };
    using BoundTracks = std::vector<BoundTrack, PooledAllocator<BoundTrack>>;
    // The current state; the cheap test covers every frame but the first after a change.
    const AnimationState* State() const {
        const AnimatorController* owner = controller.Get();
        if (owner && foundIn == owner->Id() && foundList == owner->states.data() && found < foundList + owner->states.size()) return found;
        return LookUpState(owner);
    }
    const AnimationState* LookUpState(const AnimatorController* owner) const;
    void SetCurrentState(const std::string& stateName);
    void Enter(const std::string& stateName);
    void Apply(float time);  // the current state's pose at `time`
    void Pose(const AnimationState& state, float time);
    void CatchUp(float time);  // writes the pose at `time` if the last ones were culled
    bool SkipsThisFrame() const;  // culled, or a far object's frame without a pose
    const AnimationState* AdvanceEnd(const AnimationState& state, float shownTime);  // the state that plays on
    Ref<Transform> Bind(const std::string& path);
    const BoundTracks& TracksOf(const AnimationState& state);
    const BoundTracks& PairTracks(const AnimationState& state);

    Ref<AnimatorController> controller;
    std::string currentState;
    float stateTime = 0;
    bool poseBehind = false;  // culled frames have left the parts behind the clock
    std::vector<Binding, PooledAllocator<Binding>> bindings;  // in the order first played
    // The state last found for currentState, kept until the state changes, the controller is
    // another one (by id: a new one may take the memory of one destroyed) or its state list
    // moves or shrinks.
    mutable ObjectId foundIn;
    mutable const AnimationState* foundList = nullptr;
    mutable const AnimationState* found = nullptr;  // in foundList
    // The tracks of the state last applied, paired with their parts.
    const AnimationTrack* boundFirst = nullptr;
    size_t boundCount = 0;
    BoundTracks boundTracks;
};

} // namespace platform
