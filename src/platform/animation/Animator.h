#pragma once
// Plays an animation controller on its object: one current state at a time, advanced by the
// scaled frame time times `speed`, its tracks written to the parts they name each frame.
// SetTrigger takes the controller's transition for that trigger from the current state (or from
// any state); a trigger without one does nothing. Switching the animator off (SetEnabled(false))
// freezes the pose where it is.
#include "platform/animation/AnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace platform {

class Animator final : public Behaviour {
    LIFESPAN_TYPE(Animator)
public:
    float speed = 1;  // playback speed; stays as set until changed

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

private:
    struct Binding {
        Ref<Transform> part;
        Vector3 restPosition, restEuler, restScale;
    };
    const AnimationState* State() const;
    void Enter(const std::string& stateName);
    void Apply();
    void AdvanceEnd(const AnimationState& state);
    Binding* Bind(const std::string& path);

    Ref<AnimatorController> controller;
    std::string currentState;
    float stateTime = 0;
    std::vector<std::pair<std::string, Binding>> bindings;
};

} // namespace platform
